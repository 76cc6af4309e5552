#pragma once
// An action that happens in one go: its first step performs it and hands the
// whole step on as left-over time.

#include "engine/actions/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    float advance(float dt) override;
    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void perform() = 0;
};

}  // namespace engine
