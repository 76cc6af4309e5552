#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// One-shot effects end on their own, which only the backend sees; past this
// many plays the oldest are taken as ended so the bookkeeping stays bounded.
constexpr size_t MAX_TRACKED_ONE_SHOTS = 4096;
constexpr unsigned MAX_HANDLE = static_cast<unsigned>(INT_MAX);

// The handles of the effects that may still play, in ascending order: a
// flat list with its room made up front, so a play adds no heap block.
class LiveHandles {
public:
    LiveHandles() { handles_.reserve(MAX_TRACKED_ONE_SHOTS + RESERVED_LOOPS); }
    bool contains(unsigned handle) const {
        return std::binary_search(handles_.begin(), handles_.end(), handle);
    }
    void insert(unsigned handle) {
        const auto at = std::lower_bound(handles_.begin(), handles_.end(), handle);
        if (at == handles_.end() || *at != handle) {
            handles_.insert(at, handle);
        }
    }
    // Whether the handle was live.
    bool erase(unsigned handle) {
        const auto at = std::lower_bound(handles_.begin(), handles_.end(), handle);
        if (at == handles_.end() || *at != handle) {
            return false;
        }
        handles_.erase(at);
        return true;
    }
    void clear() { handles_.clear(); }

private:
    // Looping effects beyond the tracked one-shots that fit before the list grows.
    static constexpr size_t RESERVED_LOOPS = 64;
    std::vector<unsigned> handles_;
};

// The one-shot plays in play order (some may be stopped already), at most
// MAX_TRACKED_ONE_SHOTS of them, in a ring that never grows.
class OneShots {
public:
    OneShots() : ring_(MAX_TRACKED_ONE_SHOTS) {}
    // Adds a play; returns the oldest one, pushed out to make room, or 0.
    unsigned push(unsigned handle) {
        unsigned dropped = 0;
        if (count_ == ring_.size()) {
            dropped = ring_[first_];
            first_ = (first_ + 1) % ring_.size();
            --count_;
        }
        ring_[(first_ + count_) % ring_.size()] = handle;
        ++count_;
        return dropped;
    }
    void clear() {
        first_ = 0;
        count_ = 0;
    }

private:
    std::vector<unsigned> ring_;
    size_t first_ = 0;
    size_t count_ = 0;
};

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    float musicVolume = 1.0f;
    unsigned nextHandle = 1;
    LiveHandles live;
    OneShots oneShots;
};

State& state() {
    static State s;
    return s;
}

unsigned takeHandle(State& s) {
    unsigned handle = s.nextHandle;
    while (s.live.contains(handle)) {
        handle = handle >= MAX_HANDLE ? 1 : handle + 1;
    }
    s.nextHandle = handle >= MAX_HANDLE ? 1 : handle + 1;
    return handle;
}

}  // namespace

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (path.empty()) {
        logWarn("audio: preload of music without a path");
        return;
    }
    state().backend->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (path.empty()) {
        logWarn("audio: music play without a path ignored");
        return;
    }
    state().backend->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
    state().backend->stopMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    return state().backend->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    if (std::isnan(volume)) {
        logWarn("audio: music volume that is not a number ignored");
        return;
    }
    State& s = state();
    s.musicVolume = std::fmin(1.0f, std::fmax(0.0f, volume));
    s.backend->setMusicVolume(s.musicVolume);
}

float AudioEngine::getBackgroundMusicVolume() {
    return state().musicVolume;
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (path.empty()) {
        logWarn("audio: preload of an effect without a path");
        return;
    }
    state().backend->preloadEffect(path);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (path.empty()) {
        logWarn("audio: effect play without a path ignored");
        return 0;
    }
    State& s = state();
    const unsigned handle = takeHandle(s);
    s.live.insert(handle);
    if (!loop) {
        // Past the tracked many, the oldest one-shot is taken as ended.
        if (const unsigned ended = s.oneShots.push(handle)) {
            s.live.erase(ended);
        }
    }
    s.backend->playEffect(handle, path, loop, pitch, pan, gain);
    return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
    State& s = state();
    if (handle == 0 || !s.live.erase(handle)) {
        return;
    }
    s.backend->stopEffect(handle);
}

void AudioEngine::stopAllEffects() {
    State& s = state();
    s.live.clear();
    s.oneShots.clear();
    s.backend->stopAllEffects();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = state();
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    s.live.clear();
    s.oneShots.clear();
}

AudioBackend& AudioEngine::getBackend() {
    return *state().backend;
}

const std::vector<AudioCall>& AudioEngine::getRecord() {
    return state().backend->getRecord();
}

void AudioEngine::clearRecord() {
    state().backend->clearRecord();
}

void AudioEngine::reset() {
    State& s = state();
    s.backend = std::make_unique<NullAudioBackend>();
    s.musicVolume = 1.0f;
    s.nextHandle = 1;
    s.live.clear();
    s.oneShots.clear();
}

}  // namespace engine
