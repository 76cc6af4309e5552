/*
 * Draws a panel's background in two layers, colour below picture, and wraps the whole visit in a
 * clip rectangle when clipping is on.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/RenderBackend.h"

namespace engine::ui {

Layout* Layout::create() {
    return createAutoreleased<Layout>();
}

Layout::Layout() {
    setAnchorPoint(Vec2(0, 0));
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    backGroundImage_.load(name, type);
}

namespace {
// Scales one opacity by another, rounding down: 128 and 128 give 16384 / 255 = 64, while 255
// leaves the other value as it is.
uint8_t combine(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(unsigned(a) * unsigned(b) / 255);
}
}  // namespace

void Layout::visit(RenderBackend& backend, const AffineTransform& parentToWorld) {
    if (!clippingEnabled_ || !isVisible()) {
        Widget::visit(backend, parentToWorld);
        return;
    }
    const Size& size = getContentSize();
    // Pushed before the base visit, with this layout's own transform to world space, so the
    // rectangle is in the layout's coordinates. Each push needs the popClip below, or the clip
    // would stay on for whatever is drawn next.
    backend.pushClip(parentToWorld.concat(getNodeToParentTransform()), Rect(0, 0, size.width, size.height));
    Widget::visit(backend, parentToWorld);
    backend.popClip();
}

void Layout::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    const Size& size = getContentSize();
    Rect area(0, 0, size.width, size.height);
    if (area.size.width <= 0 || area.size.height <= 0)
        return;
    Color3B shown = getDisplayedColor();
    if (backGroundColorType_ == BackGroundColorType::SOLID) {
        backend.drawRect(toWorld, area, tinted(backGroundColor_, shown),
                         combine(backGroundColorOpacity_, displayedOpacity));
    }
    backGroundImage_.draw(backend, toWorld, area, shown, combine(backGroundImageOpacity_, displayedOpacity));
}

}  // namespace engine::ui
