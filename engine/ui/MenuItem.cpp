/*
 * Keeps the selected and enabled flags and calls onStateChanged only on a real switch, after
 * storing the new value, so an override reads the current state.
 */
#include "engine/ui/MenuItem.h"

namespace engine::ui {

MenuItem::MenuItem() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool MenuItem::init() {
    return Node::init();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // A copy: the callback may replace itself or remove this item.
    Callback callback = callback_;
    RefPtr<MenuItem> keep(this);
    callback(this);
}

void MenuItem::selected() {
    if (selected_)
        return;
    selected_ = true;
    onStateChanged();
}

void MenuItem::unselected() {
    if (!selected_)
        return;
    selected_ = false;
    onStateChanged();
}

void MenuItem::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    onStateChanged();
}

bool MenuItem::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    // The point is converted into the item's own space, so a plain rectangle at (0, 0) works for a
    // moved, scaled or rotated item.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace engine::ui
