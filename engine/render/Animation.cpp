/*
 * Builds a frame list from the given sprite frames, leaving out null ones, plus a delay per frame.
 */
#include "engine/render/Animation.h"

#include <cmath>

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    return createAutoreleased<Animation>(frames, delayPerUnit);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    for (SpriteFrame* frame : frames) {
        if (frame) {
            frames_.emplace_back(frame);
        }
    }
    // NaN, infinite, zero and negative delays all become 0, which makes getDuration() 0 too.
    delayPerUnit_ = std::isfinite(delayPerUnit) && delayPerUnit > 0 ? delayPerUnit : 0;
    return true;
}

}  // namespace engine
