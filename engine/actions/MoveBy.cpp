/*
 * Places the node at start_ plus a share of delta_, computed afresh on each update so rounding
 * doesn't pile up: from (5, 0) by (10, 0), t = 0.5 gives (10, 0).
 */
#include "engine/actions/MoveBy.h"
#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return interpolation::autoreleasedAction(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_)
        return;
    if (t >= 1) {
        target_->setPosition(start_ + delta_);
    } else {
        target_->setPosition(start_ + delta_ * t);
    }
}

}  // namespace engine
