/*
 * Shared start, stop and timing steps of actions: starting clears the done flag and the elapsed
 * time, so a finished action can run again from the beginning.
 */
#include "engine/actions/Action.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
}
void Action::stop() {
    target_ = nullptr;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

float ActionInterval::advance(float dt) {
    if (done_)
        return dt;
    double remaining = duration_ - elapsed_;
    // With a duration of 1 and 0.9 elapsed, a dt of 0.25 completes the action and returns about
    // 0.15. A zero duration ends here too, before the division below.
    if (dt + EPSILON >= remaining) {
        elapsed_ = duration_;
        done_ = true;
        update(1.0f);
        return dt > remaining ? static_cast<float>(dt - remaining) : 0.0f;
    }
    elapsed_ += dt;
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

float ActionInstant::advance(float dt) {
    if (done_)
        return dt;
    done_ = true;
    perform();
    return dt;
}

}  // namespace engine
