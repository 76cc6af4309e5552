#pragma once
// Timers of targets (a Node or any other owner pointer), keyed by (target, key).
//
// Rules:
//  - A timer with a delay > 0 first fires once `delay` has passed since it was
//    scheduled, otherwise once `interval` has; then whenever `interval` has
//    passed since its previous call. Comparisons allow 1e-6 s, so frames of
//    exactly the interval fire every time and step counts never drift.
//  - Catch-up: a timer fires at most once per frame and passes the time since
//    its previous call (or since it was scheduled, for the first call). The
//    part of a frame beyond the due time counts towards the next call, so
//    frames that do not divide the interval still give one call per interval
//    (1/30 s frames and a 0.05 s timer: 20 calls a second). When a frame
//    overshoots by a whole interval or more (a hitch), the phase restarts at
//    0: a 0.5 s frame with a 0.05 s interval gives ONE call with 0.5, the next
//    call comes 0.05 s later, and no burst of calls follows. Callers that
//    count time sum the values passed, which loses nothing.
//  - `repeat` counts calls after the first: repeat 0 fires once,
//    REPEAT_FOREVER never ends.
//  - Scheduling a key that is already scheduled keeps that timer (callback,
//    accumulated time, repeat) and only sets its interval.
//  - Timers fire in the order they were first scheduled. A timer scheduled
//    during an update first fires in the next one. Unscheduling (also from
//    inside the timer's own callback, or of the whole target) is safe at any
//    time; an unscheduled timer is never called again.
//  - A timer scheduled while the frame's actions step (see deferNewTimers)
//    starts counting in the next frame.
//  - Timers of a paused target do not advance. Owners that are not Nodes must
//    call unscheduleAllForTarget before they are destroyed (Nodes do it).
//  - A timer given a `holder` retains it while its callback runs, so the
//    callback may drop the holder's last other reference.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();
    static constexpr double EPSILON = 1e-6;
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void schedule(Callback callback, void* target, std::string_view key, float interval,
                  unsigned repeat = REPEAT_FOREVER, float delay = 0, Ref* holder = nullptr);
    void scheduleOnce(Callback callback, void* target, std::string_view key, float delay);
    void unschedule(void* target, std::string_view key);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const void* target, std::string_view key) const;
    size_t getTimerCount() const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    void setTargetPaused(void* target, bool paused);
    bool isTargetPaused(const void* target) const;

    // Timers scheduled from now until the next update do not advance in that
    // update: the director calls this before actions step, so a timer that an
    // action callback schedules does not count the frame it was made in.
    void deferNewTimers() { deferNew_ = true; }

    // Advances every live timer of an unpaused target by dt.
    void update(float dt);

private:
    struct Timer;
    Timer* findLive(const void* target, std::string_view key) const;
    void compact();

    std::vector<std::shared_ptr<Timer>> timers_;
    // Kept between compactions so that ending timers costs no allocation.
    std::vector<std::shared_ptr<Timer>> dead_;
    std::unordered_set<const void*> pausedTargets_;
    bool updating_ = false;
    bool hasDead_ = false;
    bool compacting_ = false;
    bool deferNew_ = false;
};

}  // namespace engine
