#pragma once
// Steps the actions of all targets once per frame, in the order they were run.
//
// While an action steps, it and its target are retained, so a callback may
// remove the node (which stops its actions), stop other actions, run new ones
// or replace the scene safely. Actions run during an update first step in the
// next one. Actions of a paused target (a node that is not running, or paused)
// do not advance. The manager does not own targets: a Node being destroyed
// removes its own actions.

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action; the caller has already started it on target.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    // The first live action of that tag on target, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void setTargetPaused(Node* target, bool paused);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Action* action;  // retained while the entry is live
        Node* target;
        bool live;
    };
    void retire(size_t index);
    void compact();

    std::vector<Entry> entries_;
    // Kept between compactions so that finishing actions costs no allocation.
    std::vector<Action*> finished_;
    std::unordered_set<const Node*> pausedTargets_;
    bool updating_ = false;
    bool hasRetired_ = false;
    bool compacting_ = false;
};

}  // namespace engine
