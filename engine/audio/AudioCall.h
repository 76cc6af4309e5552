#pragma once
// One call that reached the audio backend, as the null backend records it.

#include <string_view>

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
    // Music and effect plays and preloads; each distinct path is kept once
    // for the whole process, so recording a call copies no text.
    std::string_view path;
    bool loop = false;    // plays
    unsigned handle = 0;  // effect plays and stops
    float volume = 0.0f;  // SetMusicVolume
    float pitch = 1.0f;   // effect plays
    float pan = 0.0f;
    float gain = 1.0f;
};

const char* toString(AudioCall::Kind kind);

}  // namespace engine
