#pragma once
// The base of everything a node can run. An action is started on a target
// (startWithTarget), stepped by the ActionManager each frame while the target
// runs, and stopped when done or when the target stops it (stop() clears the
// target, which composites check after each child so that a callback may
// remove the node or stop its actions mid-step).
//
// Finite actions also report how much of a step was left over once they
// completed, so a Sequence hands that time to its next step in the same frame.
// Completion is compared with a 1e-6 s allowance; final values are exact.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    static constexpr double EPSILON = 1e-6;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh, unstarted copy (autoreleased).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void step(float dt) override { advance(dt); }
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    FiniteTimeAction* clone() const override = 0;

    // Moves the action on by dt; returns the part of dt left after it
    // completed (0 while it still runs). Calling it when done returns dt.
    virtual float advance(float dt) = 0;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
    bool done_ = false;
};

}  // namespace engine
