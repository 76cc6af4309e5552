#pragma once
// Turns the target by an angle (degrees, positive clockwise) from its rotation at start.

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(duration_, delta_); }

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    float start_ = 0;
    float delta_;
};

}  // namespace engine
