/*
 * Fixes the signed turn when the action starts; updates then follow it from start_.
 */
#include <cmath>

#include "engine/actions/Interpolation.h"
#include "engine/actions/RotateTo.h"
#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return interpolation::autoreleasedAction(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference is -340, which becomes +20. The last update sets 10, not 370.
    float delta = std::fmod(end_ - start_, 360.0f);
    if (delta > 180)
        delta -= 360;
    if (delta < -180)
        delta += 360;
    delta_ = delta;
}

void RotateTo::update(float t) {
    if (target_)
        target_->setRotation(t >= 1 ? end_ : start_ + delta_ * t);
}

}  // namespace engine
