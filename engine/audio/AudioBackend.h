#pragma once
// What actually makes sound. AudioEngine hands out effect handles and keeps
// the music volume; a backend only plays, stops and answers whether music is
// playing. The null backend (the default) plays nothing and keeps a record.

#include <string>
#include <vector>

#include "engine/audio/AudioCall.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // `handle` is new for every play and never 0.
    virtual void playEffect(unsigned handle, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    // Called only with handles that were played and not stopped since; one that
    // has already ended on its own must be ignored.
    virtual void stopEffect(unsigned handle) = 0;
    virtual void stopAllEffects() = 0;

    // The calls received, oldest first; empty for backends that keep none.
    virtual const std::vector<AudioCall>& getRecord() const;
    virtual void clearRecord() {}
};

}  // namespace engine
