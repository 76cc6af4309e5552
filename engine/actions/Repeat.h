#pragma once
// Runs an action `times` times in a row, handing left-over time from one run
// to the next.

#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    void update(float t) override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* inner_;  // retained
    unsigned times_;
    unsigned completed_ = 0;
    bool innerStarted_ = false;
};

}  // namespace engine
