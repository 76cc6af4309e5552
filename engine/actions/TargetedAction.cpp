/*
 * Gives the inner action forcedTarget_ while the base class keeps the node that runs this one.
 * Time passes straight through advance(), and innerRunning_ ensures that each start of the inner
 * action is matched by one stop.
 */
#include "engine/actions/TargetedAction.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    if (target == nullptr || action == nullptr) {
        logError("TargetedAction::create: null node or action");
        return nullptr;
    }
    auto* targeted = new TargetedAction(target, action);
    targeted->autorelease();
    return targeted;
}

TargetedAction::TargetedAction(Node* target, FiniteTimeAction* action)
    : FiniteTimeAction(action->getDuration()), forcedTarget_(target), action_(action) {}

void TargetedAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    action_->startWithTarget(forcedTarget_.get());
    innerRunning_ = true;
}

void TargetedAction::stop() {
    if (innerRunning_) {
        // Cleared before the call, so a stop() that re-enters from the inner action does not stop
        // it twice.
        innerRunning_ = false;
        action_->stop();
    }
    FiniteTimeAction::stop();
}

float TargetedAction::advance(float dt) {
    if (done_ || !innerRunning_) {
        return dt;
    }
    const float left = action_->advance(dt);
    if (action_->isDone()) {
        done_ = true;
        // Already false when the inner action's own callback stopped this one during advance().
        if (innerRunning_) {
            innerRunning_ = false;
            action_->stop();
        }
        return left;
    }
    return 0;
}

TargetedAction* TargetedAction::clone() const {
    return create(forcedTarget_.get(), action_->clone());
}

}  // namespace engine
