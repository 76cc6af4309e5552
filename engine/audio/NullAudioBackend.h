#pragma once
// The headless backend: silent, with music "playing" from a play until a
// stop, and a record of every call in order for tests and scripted play.

#include <cstddef>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    // The record keeps at most this many calls; older ones are dropped first,
    // so an endless headless run does not grow without bound.
    static constexpr size_t MAX_RECORD = 100'000;

    NullAudioBackend();

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void playEffect(unsigned handle, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;

    const std::vector<AudioCall>& getRecord() const override { return record_; }
    void clearRecord() override { record_.clear(); }

private:
    void add(AudioCall call);

    bool musicPlaying_ = false;
    std::vector<AudioCall> record_;
};

}  // namespace engine
