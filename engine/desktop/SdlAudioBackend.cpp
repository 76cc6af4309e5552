/*
 * Plays music and effects by path, loading each file on first use and keeping the result in a map
 * until the backend is destroyed. Failed loads are kept too, as null, so later plays of that path
 * return quickly and silently. Music has the mixer's single music slot, while effects share its
 * channels, and channelHandles_ links a channel back to the handle the caller gave. An object
 * exists only after open has opened the device, so the destructor closes it exactly once.
 */
#include "engine/desktop/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/desktop/SdlRuntime.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; values outside are clamped.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& error) {
    if (!SdlRuntime::startAudio(error)) {
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        return nullptr;
    }
    Mix_AllocateChannels(MIX_CHANNELS);
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the sounds are freed, and the device closes last, since the mixer
    // plays from this memory.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : music_) {
        if (m)
            Mix_FreeMusic(m);
    }
    for (auto& [path, c] : chunks_) {
        if (c)
            Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
}

void SdlAudioBackend::reportUnplayable(const std::string& path, const char* reason) {
    // insert reports true only for a new path, which limits the log to one line per path.
    if (unplayable_.insert(path).second) {
        logWarn("audio: cannot play '%s' (%s); it stays silent", path.c_str(), reason);
    }
}

// The key is the path as given, not the full path, so two spellings of one file load twice. A null
// entry means the load failed, and it is not tried again even if the file appears later.
Mix_Music* SdlAudioBackend::music(const std::string& path) {
    auto found = music_.find(path);
    if (found != music_.end()) {
        return found->second;
    }
    Mix_Music* loaded = nullptr;
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        reportUnplayable(path, "no such file");
    } else if (!(loaded = Mix_LoadMUS(full.c_str()))) {
        reportUnplayable(path, Mix_GetError());
    }
    music_.emplace(path, loaded);
    return loaded;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) {
        return found->second;
    }
    Mix_Chunk* loaded = nullptr;
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        reportUnplayable(path, "no such file");
    } else if (!(loaded = Mix_LoadWAV(full.c_str()))) {
        reportUnplayable(path, Mix_GetError());
    }
    chunks_.emplace(path, loaded);
    return loaded;
}

void SdlAudioBackend::preloadMusic(const std::string& path) {
    music(path);
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    if (!m) {
        // Without this the previous track would play on under a request for another one.
        Mix_HaltMusic();
        return;
    }
    // For music the number counts plays: 1 is once and -1 is without end.
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
        reportUnplayable(path, Mix_GetError());
    }
}

void SdlAudioBackend::stopMusic() {
    Mix_HaltMusic();
}

bool SdlAudioBackend::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void SdlAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudioBackend::preloadEffect(const std::string& path) {
    chunk(path);
}

void SdlAudioBackend::playEffect(unsigned handle, const std::string& path, bool loop, float /*pitch*/,
                                 float pan, float gain) {
    Mix_Chunk* c = chunk(path);
    if (!c) {
        return;
    }
    // For a channel the number counts repeats after the first play, so here 0 is once. The leading
    // -1 asks for any free channel.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= MIX_CHANNELS) {
        // Every channel busy: the effect is dropped, as a device would.
        return;
    }
    channelHandles_[channel] = handle;
    // Volume and panning belong to the channel and outlast an effect, so both are set again on
    // each play.
    Mix_Volume(channel, mixerVolume(gain));
    // Pan -1 to 1 becomes a right share of 0 to 1. The centre gives 127 on both sides, since 254
    // splits evenly, and pan 1 gives 0 left and 254 right.
    const float right = std::clamp((pan + 1.0f) / 2.0f, 0.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround((1.0f - right) * 254)),
                   static_cast<Uint8>(std::lround(right * 254)));
}

void SdlAudioBackend::stopEffect(unsigned handle) {
    for (int channel = 0; channel < MIX_CHANNELS; ++channel) {
        // A channel that has moved on to a newer effect is left alone.
        if (channelHandles_[channel] == handle) {
            channelHandles_[channel] = 0;
            // An effect that ended by itself leaves its handle behind, so the channel may already
            // be idle.
            if (Mix_Playing(channel)) {
                Mix_HaltChannel(channel);
            }
        }
    }
}

void SdlAudioBackend::stopAllEffects() {
    // Halts the effect channels only; music plays on.
    Mix_HaltChannel(-1);
    std::fill(channelHandles_.begin(), channelHandles_.end(), 0);
}

}  // namespace engine
