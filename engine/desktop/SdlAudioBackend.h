#pragma once
// Music and effects through SDL2_mixer, for the desktop game. Sounds are
// decoded once per path and kept; a file that is missing or cannot be decoded
// is logged once per path and then stays silent. Pitch is not supported by
// the mixer and is ignored; pan and gain apply per play.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int MIX_CHANNELS = 32;

    // Null (with the reason) when no audio device can be opened.
    static std::unique_ptr<SdlAudioBackend> open(std::string& error);
    ~SdlAudioBackend() override;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void playEffect(unsigned handle, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;

    // Paths logged as unplayable so far.
    const std::unordered_set<std::string>& getUnplayable() const { return unplayable_; }

private:
    SdlAudioBackend() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    void reportUnplayable(const std::string& path, const char* reason);

    std::unordered_map<std::string, Mix_Music*> music_;   // owned; null = unplayable
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // owned; null = unplayable
    std::unordered_set<std::string> unplayable_;
    // The effect handle each mixer channel last played.
    std::vector<unsigned> channelHandles_ = std::vector<unsigned>(MIX_CHANNELS, 0);
};

}  // namespace engine
