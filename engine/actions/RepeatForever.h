#pragma once
// Restarts an action whenever it finishes, never done. Left-over time goes to
// the next run; an action of no duration runs at most once per frame.

#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction;

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    explicit RepeatForever(FiniteTimeAction* action);

    FiniteTimeAction* inner_;  // retained
};

}  // namespace engine
