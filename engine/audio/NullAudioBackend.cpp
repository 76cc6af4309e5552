#include "engine/audio/NullAudioBackend.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {
namespace {

// Room for the calls of a long session before the record first grows.
constexpr size_t FIRST_RECORD_CAPACITY = 4096;

// The one copy of each path a call named (the game's few sound files).
std::string_view keptPath(const std::string& path) {
    static std::unordered_set<std::string> paths;
    const auto found = paths.find(path);
    return found != paths.end() ? *found : *paths.insert(path).first;
}

}  // namespace

NullAudioBackend::NullAudioBackend() {
    record_.reserve(FIRST_RECORD_CAPACITY);
}

void NullAudioBackend::add(AudioCall call) {
    if (record_.size() >= MAX_RECORD) {
        record_.erase(record_.begin(), record_.begin() + static_cast<std::ptrdiff_t>(MAX_RECORD / 2));
    }
    record_.push_back(std::move(call));
}

void NullAudioBackend::preloadMusic(const std::string& path) {
    AudioCall call;
    call.kind = AudioCall::Kind::PreloadMusic;
    call.path = keptPath(path);
    add(std::move(call));
}

void NullAudioBackend::playMusic(const std::string& path, bool loop) {
    musicPlaying_ = true;
    AudioCall call;
    call.kind = AudioCall::Kind::PlayMusic;
    call.path = keptPath(path);
    call.loop = loop;
    add(std::move(call));
}

void NullAudioBackend::stopMusic() {
    musicPlaying_ = false;
    AudioCall call;
    call.kind = AudioCall::Kind::StopMusic;
    add(std::move(call));
}

void NullAudioBackend::setMusicVolume(float volume) {
    AudioCall call;
    call.kind = AudioCall::Kind::SetMusicVolume;
    call.volume = volume;
    add(std::move(call));
}

void NullAudioBackend::preloadEffect(const std::string& path) {
    AudioCall call;
    call.kind = AudioCall::Kind::PreloadEffect;
    call.path = keptPath(path);
    add(std::move(call));
}

void NullAudioBackend::playEffect(unsigned handle, const std::string& path, bool loop, float pitch, float pan,
                                  float gain) {
    AudioCall call;
    call.kind = AudioCall::Kind::PlayEffect;
    call.path = keptPath(path);
    call.loop = loop;
    call.handle = handle;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    add(std::move(call));
}

void NullAudioBackend::stopEffect(unsigned handle) {
    AudioCall call;
    call.kind = AudioCall::Kind::StopEffect;
    call.handle = handle;
    add(std::move(call));
}

void NullAudioBackend::stopAllEffects() {
    AudioCall call;
    call.kind = AudioCall::Kind::StopAllEffects;
    add(std::move(call));
}

}  // namespace engine
