/*
 * Creates the three fades and applies them; fading in and out differ only in the fixed end opacity
 * they pass on.
 */
#include "engine/actions/FadeTo.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return interpolation::autoreleasedAction(new FadeTo(duration, opacity));
}

FadeIn* FadeIn::create(float duration) {
    return interpolation::autoreleasedAction(new FadeIn(duration));
}

FadeOut* FadeOut::create(float duration) {
    return interpolation::autoreleasedAction(new FadeOut(duration));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, not at creation, so a fade continues from whatever opacity earlier actions
    // left.
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The target is null once the action has been stopped.
    if (target_)
        target_->setOpacity(interpolation::lerpByte(start_, end_, t));
}

}  // namespace engine
