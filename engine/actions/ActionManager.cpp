/*
 * Keeps one flat list of running actions and steps it once per frame. Removal has two phases:
 * retire() stops an action and marks its entry dead, then compact() drops dead entries and
 * releases their actions. During update() the second phase waits until the loop ends, so indices
 * stay valid while callbacks add or remove actions.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logError("ActionManager::addAction: null action or target");
        return;
    }
    // A second entry for the same action would step it twice per frame. Retired entries don't
    // count, so an action stopped earlier in this update can be added again.
    for (const Entry& entry : entries_) {
        if (entry.live && entry.action == action) {
            logWarn("ActionManager::addAction: the action is already running; ignored");
            return;
        }
    }
    action->retain();
    entries_.push_back({action, target, true});
    // The pause flag belongs to the target, not to the action: adding with paused false also
    // resumes the target's other actions.
    setTargetPaused(target, paused);
}

void ActionManager::retire(size_t index) {
    Entry& entry = entries_[index];
    if (!entry.live)
        return;
    // Marked dead before stop() runs, so a nested removal reaching this entry returns early and
    // the action is stopped only once.
    entry.live = false;
    hasRetired_ = true;
    entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].live && entries_[i].action == action)
            retire(i);
    }
    // Inside update() the entry stays in place, and the compaction at the end of the update sweeps
    // it.
    if (!updating_)
        compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].live && entries_[i].target == target && entries_[i].action->getTag() == tag) {
            retire(i);
            // Only the first match goes; later actions with the same tag keep running.
            break;
        }
    }
    if (!updating_)
        compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : entries_) {
        if (entry.live && entry.target == target && entry.action->getTag() == tag)
            return entry.action;
    }
    return nullptr;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].live && entries_[i].target == target)
            retire(i);
    }
    if (!updating_)
        compact();
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < entries_.size(); ++i)
        retire(i);
    pausedTargets_.clear();
    if (!updating_)
        compact();
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& entry) {
        return entry.live && entry.target == target;
    }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.live; }));
}

void ActionManager::setTargetPaused(Node* target, bool paused) {
    if (paused) {
        pausedTargets_.insert(target);
    } else {
        pausedTargets_.erase(target);
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return pausedTargets_.count(target) != 0;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Fixed before the loop, so actions added by callbacks wait for the next update. Entries are
    // reached by index because such an addition may reallocate the vector.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].live || isTargetPaused(entries_[i].target))
            continue;
        // Both stay alive through callbacks that remove the node or stop the action.
        RefPtr<Node> target(entries_[i].target);
        RefPtr<Action> action(entries_[i].action);
        action->step(dt);
        // The step itself may have retired this entry, so it is checked again before the action is
        // asked whether it is done.
        if (entries_[i].live && action->isDone())
            retire(i);
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    // Releasing below may stop other actions; those are swept by the loop, not by a nested call.
    if (compacting_)
        return;
    compacting_ = true;
    while (hasRetired_) {
        // Cleared before the releases below, so that a retirement they cause sets it again and
        // brings another pass.
        hasRetired_ = false;
        size_t kept = 0;
        for (const Entry& entry : entries_) {
            if (entry.live) {
                // Slides live entries forward in their running order: live A, dead B, live C
                // becomes A, C with kept = 2. The write position never passes the read position.
                entries_[kept++] = entry;
            } else {
                finished_.push_back(entry.action);
            }
        }
        // The list is already consistent before any release, since a destructor may call back into
        // this manager.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        // Releasing may destroy actions whose captured objects remove other actions.
        for (Action* action : finished_)
            action->release();
        finished_.clear();
    }
    compacting_ = false;
}

}  // namespace engine
