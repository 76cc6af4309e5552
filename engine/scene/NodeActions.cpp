/*
 * Forwards a node's actions and timers to the ActionManager and Scheduler that the Director holds.
 * The node stores none of them itself: its own pointer is the key under which they are added,
 * found and removed. Work added to a node that is not running or is paused is handed over as held,
 * and updatePausedState in Node.cpp changes that later.
 */
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Action* Node::runAction(Action* action) {
    if (!action) {
        logError("Node::runAction: null action");
        return nullptr;
    }
    ActionManager* manager = Director::getInstance()->getActionManager();
    action->startWithTarget(this);
    // The same condition as in updatePausedState, so an action given to a node outside a running
    // scene waits for onEnter.
    manager->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

// An action whose target is another node, or none, is left alone.
void Node::stopAction(Action* action) {
    if (action && action->getTarget() == this)
        Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::schedule(TimerCallback callback, std::string_view key, float interval, unsigned repeat,
                    float delay) {
    // Returns before the scheduler is touched, so a timer already under this key is unaffected.
    // The key is printed with its length because a string_view need not end in a null.
    if (!callback) {
        logError("Node::schedule: empty callback for key \"%.*s\"", static_cast<int>(key.size()), key.data());
        return;
    }
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->setTargetPaused(this, !running_ || paused_);
    // The node holds itself while its own callback runs, even when the callback
    // removes it from its only owner.
    scheduler->schedule(std::move(callback), this, key, interval, repeat, delay, this);
}

// Repeat 0 means a single call, and with no delay the interval of 0 applies.
void Node::scheduleOnce(TimerCallback callback, float delay, std::string_view key) {
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(std::string_view key) {
    Director::getInstance()->getScheduler()->unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

}  // namespace engine
