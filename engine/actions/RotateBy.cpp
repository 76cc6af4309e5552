/*
 * Adds a share of delta_ to the angle read at start, without wrapping: 720 degrees from 90 makes
 * two full turns and sets 810 at the end.
 */
#include "engine/actions/RotateBy.h"
#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return interpolation::autoreleasedAction(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_)
        target_->setRotation(t >= 1 ? start_ + delta_ : start_ + delta_ * t);
}

}  // namespace engine
