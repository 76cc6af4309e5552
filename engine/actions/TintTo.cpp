/*
 * Interpolates red, green and blue separately from the colour read at start and sets them in one
 * setColor() call. The create() taking three bytes packs them into a Color3B and calls the other
 * one, so both share one construction path.
 */
#include "engine/actions/TintTo.h"
#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color) {
    return interpolation::autoreleasedAction(new TintTo(duration, color));
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_)
        return;
    target_->setColor(Color3B(interpolation::lerpByte(start_.r, end_.r, t),
                              interpolation::lerpByte(start_.g, end_.g, t),
                              interpolation::lerpByte(start_.b, end_.b, t)));
}

}  // namespace engine
