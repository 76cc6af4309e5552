/*
 * Blends x and y from the position read at start to the fixed end position. Every start reads the
 * node again, so a rerun begins wherever it then stands.
 */
#include "engine/actions/MoveTo.h"
#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return interpolation::autoreleasedAction(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_)
        target_->setPosition(interpolation::lerp(start_.x, end_.x, t),
                             interpolation::lerp(start_.y, end_.y, t));
}

}  // namespace engine
