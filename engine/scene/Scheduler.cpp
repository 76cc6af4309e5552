/*
 * Keeps the timers in one vector in scheduling order and fires the due ones from update.
 * Unscheduling only marks a timer dead; compact then takes it out, at once outside an update and
 * at the end of a running one. Lookups see live timers only, so a key can be scheduled again while
 * its dead timer still awaits removal.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

struct Scheduler::Timer {
    Callback callback;
    void* target;
    std::string key;
    Ref* holder = nullptr;
    double interval;
    double delay;
    unsigned repeat;
    unsigned calls = 0;
    double elapsed = 0;    // towards the next due time
    double sinceCall = 0;  // since the previous call (or since scheduling)
    bool live = true;
    bool deferred = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// At most one live timer can match, because schedule never adds a second one for the same target
// and key.
Scheduler::Timer* Scheduler::findLive(const void* target, std::string_view key) const {
    for (const auto& timer : timers_) {
        if (timer->live && timer->target == target && std::string_view(timer->key) == key)
            return timer.get();
    }
    return nullptr;
}

void Scheduler::schedule(Callback callback, void* target, std::string_view key, float interval,
                         unsigned repeat, float delay, Ref* holder) {
    if (!callback) {
        // A string_view need not end in a zero byte, so the length is passed along.
        logError("Scheduler::schedule: empty callback for key \"%.*s\"", static_cast<int>(key.size()),
                 key.data());
        return;
    }
    // An interval of 0 makes the timer due at each update that advances it.
    if (interval < 0)
        interval = 0;
    if (Timer* existing = findLive(target, key)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key.assign(key.data(), key.size());
    timer->holder = holder;
    timer->interval = interval;
    timer->delay = delay > 0 ? delay : 0;
    timer->repeat = repeat;
    timer->deferred = deferNew_;
    timers_.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(Callback callback, void* target, std::string_view key, float delay) {
    // With repeat 0 the first call, due after `delay`, is also the last.
    schedule(std::move(callback), target, key, 0, 0, delay);
}

void Scheduler::unschedule(void* target, std::string_view key) {
    if (Timer* timer = findLive(target, key)) {
        timer->live = false;
        hasDead_ = true;
        // During an update the slot has to stay: the loop there walks indexes up to a count taken
        // at its start, which removal would shift.
        if (!updating_)
            compact();
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& timer : timers_) {
        if (timer->live && timer->target == target) {
            timer->live = false;
            hasDead_ = true;
        }
    }
    if (!updating_)
        compact();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_)
        timer->live = false;
    hasDead_ = true;
    if (!updating_)
        compact();
    pausedTargets_.clear();
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return findLive(target, key) != nullptr;
}

size_t Scheduler::getTimerCount() const {
    // The size of the list would be too high during an update, when dead timers are still in it.
    return static_cast<size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return timer->live; }));
}

void Scheduler::pauseTarget(void* target) {
    // The set does not depend on timers, so a pause also holds for those the target schedules
    // later.
    pausedTargets_.insert(target);
}
void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(target);
}

void Scheduler::setTargetPaused(void* target, bool paused) {
    if (paused) {
        pauseTarget(target);
    } else {
        resumeTarget(target);
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Timers made by this update's callbacks need no deferring, since the count below already
    // leaves them out.
    deferNew_ = false;
    // Timers scheduled by the callbacks below wait for the next update.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index each time, because a callback that schedules may make the vector
        // reallocate.
        std::shared_ptr<Timer> timer = timers_[i];
        if (!timer->live)
            continue;
        // Checked before the pause, so a paused target's new timer uses up its skipped update as
        // well.
        if (timer->deferred) {
            timer->deferred = false;
            continue;
        }
        if (isTargetPaused(timer->target))
            continue;
        timer->elapsed += dt;
        timer->sinceCall += dt;
        double due = (timer->calls == 0 && timer->delay > 0) ? timer->delay : timer->interval;
        if (timer->elapsed + EPSILON < due)
            continue;
        float passed = static_cast<float>(timer->sinceCall);
        timer->sinceCall = 0;
        // Keep the phase across frames that do not divide the interval, but
        // after a hitch of more than one interval start afresh: no burst.
        timer->elapsed -= due;
        // With a 0.05 s interval and 1/30 s frames, the second frame reaches 0.0667, fires and
        // leaves 0.0167; the third reaches 0.05, fires and leaves about 0. A call made within
        // EPSILON before the due time leaves a tiny negative rest, which is set to 0.
        if (timer->elapsed + EPSILON >= timer->interval || timer->elapsed < 0)
            timer->elapsed = 0;
        ++timer->calls;
        // With repeat 2 the third call is the last, as 3 is the first count above 2.
        bool last = timer->repeat != REPEAT_FOREVER && timer->calls > timer->repeat;
        if (last) {
            // Marked dead before the callback runs, so the callback can schedule the same key
            // again and gets a new timer.
            timer->live = false;
            hasDead_ = true;
        }
        // The shared pointer keeps the callback alive even if it unschedules itself.
        RefPtr<Ref> keep(timer->holder);
        timer->callback(passed);
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    // Callbacks being destroyed may unschedule other timers; those are swept
    // by the loop below, not by a nested call.
    if (compacting_)
        return;
    compacting_ = true;
    while (hasDead_) {
        // Reset before the sweep, so that an unschedule made while dead_ is being cleared sets it
        // again and brings another pass.
        hasDead_ = false;
        // Live timers move down in order, which keeps the firing order: from A, dead B, C, A stays
        // in slot 0, C goes to slot 1, and the erase starts at slot 2.
        size_t kept = 0;
        for (size_t i = 0; i < timers_.size(); ++i) {
            if (!timers_[i]->live) {
                dead_.push_back(std::move(timers_[i]));
            } else if (kept++ != i) {
                timers_[kept - 1] = std::move(timers_[i]);
            }
        }
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(kept), timers_.end());
        // Out of the list before they go, so their callbacks' captures die with nothing half-removed.
        dead_.clear();
    }
    compacting_ = false;
}

}  // namespace engine
