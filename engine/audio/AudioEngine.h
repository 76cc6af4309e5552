#pragma once
// Background music (one track at a time) and sound effects (any number, each
// play with its own handle). Main thread only. Paths are full paths; name
// resolution belongs to the caller.
//
// Handles are unique per play within the process, never 0, and stay within
// the positive range of int so that callers may keep them as int. Stopping
// handle 0, one never handed out or one already stopped does nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioCall.h"

namespace engine {

class AudioEngine {
public:
    static void preloadBackgroundMusic(const std::string& path);
    static void playBackgroundMusic(const std::string& path, bool loop);
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    // Clamped to [0, 1]; a value that is not a number is ignored.
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();

    static void preloadEffect(const std::string& path);
    // 0 only when nothing was played (an empty path).
    static unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                               float pan = 0.0f, float gain = 1.0f);
    static void stopEffect(unsigned handle);
    static void stopAllEffects();

    // Takes over the backend; null restores the silent one.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& getBackend();

    // The current backend's record of calls (the null backend keeps one).
    static const std::vector<AudioCall>& getRecord();
    static void clearRecord();

    // A fresh null backend, volume 1, no live effects, handles from 1 again.
    static void reset();
};

}  // namespace engine
