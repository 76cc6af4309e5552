/*
 * Keeps a widget's touch listener and press state in step with its flags and its time in the
 * running scene. The listener is registered once touch is enabled and the node is running,
 * whichever comes last, and taken out when either ends. The setters for the enabled, bright and
 * highlighted flags call onPressStateChanged, but only on a real change.
 */
#include "engine/ui/Widget.h"

namespace engine::ui {

Widget* Widget::create() {
    return createAutoreleased<Widget>();
}

Widget::Widget() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Widget::~Widget() {
    touchListener_.release();
}

bool Widget::init() {
    return Node::init();
}

void Widget::addTouchEventListener(TouchEventCallback callback) {
    touchEventCallback_ = std::move(callback);
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Cleared directly, not through setHighlighted, so the hook below runs once with both flags up
    // to date.
    if (!enabled)
        highlighted_ = false;
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright)
        return;
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    // A widget that is not running yet only keeps the flag; onEnter reads it and registers then.
    if (enabled && isRunning()) {
        registerTouchListener();
    } else if (!enabled) {
        unregisterTouchListener();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    // Remembered for the next registration, as the listener may not exist yet.
    swallowTouches_ = swallow;
    touchListener_.setSwallowTouches(swallow);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    // In node space the test stays a plain rectangle even for a scaled or rotated widget.
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    return isInsideClippingAncestors(this, worldPoint);
}

void Widget::onEnter() {
    Node::onEnter();
    if (touchEnabled_)
        registerTouchListener();
}

void Widget::onExit() {
    // touchEnabled_ stays set, so entering a scene again registers the listener again.
    unregisterTouchListener();
    highlighted_ = false;
    Node::onExit();
}

void Widget::registerTouchListener() {
    // The hooks are virtual, so these pointers still reach a subclass override such as
    // ScrollView::onTouchMoved.
    touchListener_.registerFor<&Widget::onTouchBegan, &Widget::onTouchMoved, &Widget::onTouchEnded,
                               &Widget::onTouchCancelled>(this, swallowTouches_);
}

void Widget::unregisterTouchListener() {
    touchListener_.unregister();
}

}  // namespace engine::ui
