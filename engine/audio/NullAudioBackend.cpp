/*
 * Stands in for a sound device by writing down calls instead of playing them. Each public method
 * here builds one AudioCall, fills in the fields that its kind uses and hands it to add, which
 * keeps the entries in call order and bounds their number. The only playback state is
 * musicPlaying_, which playMusic sets and stopMusic clears.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/base/InternedName.h"

namespace engine {
namespace {

// Room for the calls of a long session before the record first grows.
constexpr size_t FIRST_RECORD_CAPACITY = 4096;

}  // namespace

NullAudioBackend::NullAudioBackend() {
    record_.reserve(FIRST_RECORD_CAPACITY);
}

void NullAudioBackend::add(AudioCall call) {
    // At 100,000 entries the oldest 50,000 go in one erase, so the cost of shifting the rest is
    // paid once per 50,000 calls and not on each one. Positions in the record change when this
    // happens.
    if (record_.size() >= MAX_RECORD) {
        record_.erase(record_.begin(), record_.begin() + static_cast<std::ptrdiff_t>(MAX_RECORD / 2));
    }
    record_.push_back(std::move(call));
}

void NullAudioBackend::preloadMusic(const std::string& path) {
    AudioCall call;
    call.kind = AudioCall::Kind::PreloadMusic;
    call.path = internedName(path);
    add(std::move(call));
}

void NullAudioBackend::playMusic(const std::string& path, bool loop) {
    // Set whatever `loop` says: no track length is followed here, so a track played once also
    // counts as playing until stopMusic.
    musicPlaying_ = true;
    AudioCall call;
    call.kind = AudioCall::Kind::PlayMusic;
    call.path = internedName(path);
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
    call.path = internedName(path);
    add(std::move(call));
}

void NullAudioBackend::playEffect(unsigned handle, const std::string& path, bool loop, float pitch, float pan,
                                  float gain) {
    AudioCall call;
    call.kind = AudioCall::Kind::PlayEffect;
    call.path = internedName(path);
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

// Adds a single entry, not one per handle, as no list of sounding effects is kept.
void NullAudioBackend::stopAllEffects() {
    AudioCall call;
    call.kind = AudioCall::Kind::StopAllEffects;
    add(std::move(call));
}

}  // namespace engine
