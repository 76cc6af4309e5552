#pragma once
// Turns the target to an angle (degrees) the short way round; the final
// rotation is exactly the angle given.

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(duration_, end_); }

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    float start_ = 0;
    float delta_ = 0;
    float end_;
};

}  // namespace engine
