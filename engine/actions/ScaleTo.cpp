/*
 * Interpolates the x and y scales separately from the values read at start, so a node's
 * proportions can change on the way. The create() with one scale uses it as the end value for both
 * axes, giving an even result.
 */
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return interpolation::autoreleasedAction(new ScaleTo(duration, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return interpolation::autoreleasedAction(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_)
        return;
    target_->setScaleX(interpolation::lerp(startX_, endX_, t));
    target_->setScaleY(interpolation::lerp(startY_, endY_, t));
}

}  // namespace engine
