/*
 * Draws the part of a sprite that a percentage uncovers. The setters clamp their values as they
 * store them, so getVisibleRect can turn percentage, midpoint and change rate into a rectangle
 * without further checks. draw asks for that rectangle, cuts the matching piece out of the
 * sprite's texture rectangle and hands both to the backend. The sprite is held by reference but
 * not added as a child, so it serves only as a source of picture, size and opacity.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/RenderBackend.h"

namespace engine {
namespace {

// The finite test comes first because std::clamp would let a NaN through; infinity therefore gives
// 0 here, not 1.
float clampUnit(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// The shown interval [start, start + length] of one axis, as fractions of it.
void visibleSpan(float midpoint, float rate, float fraction, float& start, float& length) {
    // With rate 1 and fraction 0.25 the length is 0.25; midpoint 0 starts it at 0, midpoint 0.5 at
    // 0.375 and midpoint 1 at 0.75. Rate 0 gives length 1 and start 0, so that axis is shown whole
    // at every percentage.
    length = 1 - rate * (1 - fraction);
    start = midpoint * (1 - length);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    timer->initWithSprite(sprite);
    timer->autorelease();
    return timer;
}

ProgressTimer::ProgressTimer() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    Node::init();
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) {
        logWarn("progress timer: no sprite given; the gauge shows nothing");
    }
    sprite_ = RefPtr<Sprite>(sprite);
    // The size is taken once, here; a sprite that changes its picture later must be set again for
    // this node's size to follow.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clampUnit(midpoint.x), clampUnit(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(clampUnit(rate.x), clampUnit(rate.y));
}

Rect ProgressTimer::getVisibleRect() const {
    if (!sprite_) {
        return Rect();
    }
    const Rect picture = sprite_->getPictureRect();
    const float fraction = percentage_ / 100;
    if (type_ == ProgressTimerType::RADIAL) {
        return fraction > 0 ? picture : Rect(picture.origin.x, picture.origin.y, 0, 0);
    }
    float startX, lengthX, startY, lengthY;
    visibleSpan(midpoint_.x, barChangeRate_.x, fraction, startX, lengthX);
    visibleSpan(midpoint_.y, barChangeRate_.y, fraction, startY, lengthY);
    return Rect(picture.origin.x + startX * picture.size.width,
                picture.origin.y + startY * picture.size.height, lengthX * picture.size.width,
                lengthY * picture.size.height);
}

void ProgressTimer::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    if (!sprite_ || sprite_->getImageName().empty()) {
        return;
    }
    const Rect visible = getVisibleRect();
    if (visible.size.width <= 0 || visible.size.height <= 0) {
        return;
    }
    const Rect picture = sprite_->getPictureRect();
    // An empty source goes with a placeholder, as in Sprite::draw.
    Rect source = sprite_->isPlaceholder() ? Rect() : sprite_->getTextureRect();
    if (!sprite_->isPlaceholder() && !sprite_->isTextureRectRotated() && picture.size.width > 0 &&
        picture.size.height > 0) {
        // Same fractions of the source; its y runs down from the picture's top.
        const float sx = source.size.width / picture.size.width;
        const float sy = source.size.height / picture.size.height;
        // The rectangle's y runs up and the source's y runs down, so the source starts at the
        // distance between the two top edges. For a picture 100 high filled to 25 from below, the
        // source begins 75 down and is 25 high.
        source = Rect(source.origin.x + (visible.origin.x - picture.origin.x) * sx,
                      source.origin.y + (picture.getMaxY() - visible.getMaxY()) * sy, visible.size.width * sx,
                      visible.size.height * sy);
    }
    // The sprite is not in the node tree here, so its own opacity has to be multiplied in: 128 and
    // 128 give 64. Its colour is not used; the tint is this node's.
    const uint8_t opacity = static_cast<uint8_t>(displayedOpacity * sprite_->getOpacity() / 255);
    backend.drawImage(toWorld, visible, sprite_->getImageName(), source, getDisplayedColor(), opacity,
                      sprite_->isTextureRectRotated());
}

}  // namespace engine
