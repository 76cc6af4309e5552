/*
 * Flips the target's visibility by position within equal slices of the progress, one slice per
 * blink, and restores the starting visibility at the end.
 */
#include <cmath>

#include "engine/actions/Blink.h"
#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int blinks) {
    return interpolation::autoreleasedAction(new Blink(duration, blinks));
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // Must come before the base stop(), which clears the target.
    if (target_)
        target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_)
        return;
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5: t = 0.6 gives phase 0.1, flipped; t = 0.8 gives 0.3, original.
    float phase = std::fmod(t, slice);
    target_->setVisible(phase > slice / 2 ? originalVisible_ : !originalVisible_);
}

}  // namespace engine
