// The touch side of Widget: claiming, following and releasing a touch.

#include "engine/events/Touch.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Every check comes before the first change of state, so a refused touch leaves the highlight
    // and the stored positions alone and sends no event.
    if (!touchEnabled_ || !enabled_ || !isRunning() || !isShownWithAncestors(this))
        return false;
    const Vec2& point = touch->getLocation();
    if (!hitTest(point) || !isClippingParentContainsPoint(point))
        return false;
    touchBeganPosition_ = point;
    touchMovePosition_ = point;
    setHighlighted(true);
    notifyTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    const Vec2& point = touch->getLocation();
    touchMovePosition_ = point;
    // The highlight goes off when the finger slides away and comes back when it returns; MOVED is
    // sent in both cases.
    setHighlighted(enabled_ && hitTest(point) && isClippingParentContainsPoint(point));
    notifyTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    const Vec2& point = touch->getLocation();
    touchEndPosition_ = point;
    // The flags are read again because the widget may have been disabled since the touch began; a
    // release over it then counts as CANCELED.
    bool inside = enabled_ && touchEnabled_ && hitTest(point) && isClippingParentContainsPoint(point);
    setHighlighted(false);
    notifyTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    touchEndPosition_ = touch->getLocation();
    setHighlighted(false);
    notifyTouchEvent(TouchEventType::CANCELED);
}

void Widget::notifyTouchEvent(TouchEventType type) {
    if (!touchEventCallback_)
        return;
    // A copy: the handler may replace itself or remove this widget.
    TouchEventCallback callback = touchEventCallback_;
    // Without this reference, a handler that drops the last other one would destroy the widget
    // while its callback is still running.
    RefPtr<Widget> keep(this);
    callback(this, type);
}

}  // namespace engine::ui
