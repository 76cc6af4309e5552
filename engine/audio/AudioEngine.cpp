#include "engine/audio/AudioEngine.h"

#include <climits>
#include <cmath>
#include <deque>
#include <unordered_set>

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// One-shot effects end on their own, which only the backend sees; past this
// many plays the oldest are taken as ended so the bookkeeping stays bounded.
constexpr size_t MAX_TRACKED_ONE_SHOTS = 4096;
constexpr unsigned MAX_HANDLE = static_cast<unsigned>(INT_MAX);

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    float musicVolume = 1.0f;
    unsigned nextHandle = 1;
    std::unordered_set<unsigned> live;
    std::deque<unsigned> oneShots;  // in play order; may hold already stopped ones
};

State& state() {
    static State s;
    return s;
}

unsigned takeHandle(State& s) {
    unsigned handle = s.nextHandle;
    while (s.live.count(handle) != 0) {
        handle = handle >= MAX_HANDLE ? 1 : handle + 1;
    }
    s.nextHandle = handle >= MAX_HANDLE ? 1 : handle + 1;
    return handle;
}

void forgetOldOneShots(State& s) {
    while (s.oneShots.size() > MAX_TRACKED_ONE_SHOTS) {
        s.live.erase(s.oneShots.front());
        s.oneShots.pop_front();
    }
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
        s.oneShots.push_back(handle);
        forgetOldOneShots(s);
    }
    s.backend->playEffect(handle, path, loop, pitch, pan, gain);
    return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
    State& s = state();
    if (handle == 0 || s.live.erase(handle) == 0) {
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
