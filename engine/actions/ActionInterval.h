#pragma once
// An action spread over a duration: advance() tracks the elapsed time and
// calls update(t) with the progress t in [0, 1]; t is exactly 1 at the end.

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float advance(float dt) override;
    // Sets the state at progress t.
    virtual void update(float t) = 0;
    double getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
};

}  // namespace engine
