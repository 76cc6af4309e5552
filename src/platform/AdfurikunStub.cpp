#include "platform/AdfurikunStub.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/scene/Director.h"

namespace Adfurikun {

namespace {
// Frame intervals do not add up exactly in floating point: a countdown this
// close to zero has run out.
constexpr float TIME_EPSILON = 1e-4f;

struct KitState {
    bool initialized = false;
    std::string appId;
    ADFMovieReward::Simulation simulation;
    bool prepared = false;
    bool playing = false;
    bool opening = false;      // playing, the player not open yet
    float untilPrepared = 0;   // counting down while not prepared
    float untilOpen = 0;       // counting down while opening
    float untilVideoEnds = 0;  // counting down while playing, once open
    bool frameHookQueued = false;
    unsigned generation = 0;  // a reset drops the frame hook of the previous run
};

KitState& state() {
    static KitState kit;
    return kit;
}

bool hasPendingWork() {
    const KitState& kit = state();
    return kit.initialized && (kit.playing || (!kit.prepared && kit.simulation.videosAvailable));
}

// Moves the kit on by one frame interval at every frame, paused director or
// not, for as long as something is counting down.
void queueFrameHook() {
    KitState& kit = state();
    if (kit.frameHookQueued || !hasPendingWork()) {
        return;
    }
    kit.frameHookQueued = true;
    const unsigned generation = kit.generation;
    engine::MainQueue::post([generation] {
        KitState& current = state();
        if (current.generation != generation) {
            return;
        }
        current.frameHookQueued = false;
        ADFMovieReward::advance(engine::Director::getInstance()->getAnimationInterval());
        queueFrameHook();
    });
}

// Delegate calls look the delegate up each time: a call may replace it.
template <typename Call>
void tellDelegate(const std::string& appId, Call call) {
    if (ADFMovieRewardDelegate* delegate = ADFMovieReward::getDelegate(appId)) {
        call(*delegate);
    }
}
}  // namespace

void ADFMovieReward::initializeWithAppID(const std::string& appId) {
    KitState& kit = state();
    kit.initialized = true;
    kit.appId = appId;
    kit.prepared = false;
    kit.playing = false;
    kit.untilPrepared = kit.simulation.prepareSeconds;
    engine::logDebug("ADFMovieReward: initialised for %s", appId.c_str());
    queueFrameHook();
}

bool ADFMovieReward::isPrepared(const std::string& appId) {
    const KitState& kit = state();
    return kit.initialized && appId == kit.appId && kit.prepared && !kit.playing;
}

void ADFMovieReward::play(const std::string& appId) {
    KitState& kit = state();
    if (!isPrepared(appId)) {
        engine::logWarn("ADFMovieReward: no video prepared for %s", appId.c_str());
        return;
    }
    kit.prepared = false;
    kit.playing = true;
    kit.opening = true;
    kit.untilOpen = kit.simulation.openSeconds;
    kit.untilVideoEnds = kit.simulation.videoSeconds;
    queueFrameHook();
}

void ADFMovieReward::advance(float seconds) {
    KitState& kit = state();
    if (!kit.initialized || seconds < 0) {
        return;
    }
    const std::string appId = kit.appId;
    if (kit.opening) {
        kit.untilOpen -= seconds;
        if (kit.untilOpen > TIME_EPSILON) {
            return;
        }
        kit.opening = false;
        // What is left of this step already counts for the video.
        seconds = std::max(0.0f, -kit.untilOpen);
        tellDelegate(appId, [&](ADFMovieRewardDelegate& d) { d.startPlaying(appId, "stand-in"); });
    }
    if (kit.playing) {
        kit.untilVideoEnds -= seconds;
        if (kit.untilVideoEnds > TIME_EPSILON) {
            return;
        }
        kit.playing = false;
        kit.untilPrepared = kit.simulation.prepareSeconds;
        const bool failed = kit.simulation.failPlayback;
        tellDelegate(appId, [&](ADFMovieRewardDelegate& d) {
            failed ? d.failedPlaying(appId) : d.finishedPlaying(appId);
        });
        tellDelegate(appId, [&](ADFMovieRewardDelegate& d) { d.adClose(appId); });
        queueFrameHook();
        return;
    }
    if (!kit.prepared && kit.simulation.videosAvailable) {
        kit.untilPrepared -= seconds;
        if (kit.untilPrepared <= TIME_EPSILON) {
            kit.prepared = true;
            tellDelegate(appId, [&](ADFMovieRewardDelegate& d) { d.prepareSuccess(appId); });
        }
    }
}

bool ADFMovieReward::isInitialized() {
    return state().initialized;
}

const std::string& ADFMovieReward::getInitializedAppId() {
    return state().appId;
}

bool ADFMovieReward::isPlaying() {
    return state().playing;
}

void ADFMovieReward::reset() {
    const unsigned generation = state().generation + 1;
    state() = KitState();
    state().generation = generation;
}

void ADFMovieReward::setSimulation(const Simulation& simulation) {
    state().simulation = simulation;
    queueFrameHook();
}

const ADFMovieReward::Simulation& ADFMovieReward::getSimulation() {
    return state().simulation;
}

}  // namespace Adfurikun
