#pragma once
// One call that reached the audio backend, as the null backend records it.

#include <string>

namespace engine {

struct AudioCall {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        SetMusicVolume,
        PreloadEffect,
        PlayEffect,
        StopEffect,
        StopAllEffects,
    };

    Kind kind = Kind::PlayMusic;
    std::string path;     // music and effect plays and preloads
    bool loop = false;    // plays
    unsigned handle = 0;  // effect plays and stops
    float volume = 0.0f;  // SetMusicVolume
    float pitch = 1.0f;   // effect plays
    float pan = 0.0f;
    float gain = 1.0f;
};

const char* toString(AudioCall::Kind kind);

}  // namespace engine
