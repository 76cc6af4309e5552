#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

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
    unregisterTouchListener();
    if (touchListener_) {
        touchListener_->onTouchBegan = nullptr;
        touchListener_->onTouchMoved = nullptr;
        touchListener_->onTouchEnded = nullptr;
        touchListener_->onTouchCancelled = nullptr;
    }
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
    if (enabled && isRunning()) {
        registerTouchListener();
    } else if (!enabled) {
        unregisterTouchListener();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (touchListener_)
        touchListener_->setSwallowTouches(swallow);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(ancestor);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint))
            return false;
    }
    return true;
}

void Widget::onEnter() {
    Node::onEnter();
    if (touchEnabled_)
        registerTouchListener();
}

void Widget::onExit() {
    unregisterTouchListener();
    highlighted_ = false;
    Node::onExit();
}

void Widget::registerTouchListener() {
    if (touchListener_ && touchListener_->isRegistered())
        return;
    if (!touchListener_) {
        touchListener_ = EventListenerTouchOneByOne::create();
        // The widget owns the listener; the callbacks are cleared in the
        // destructor, so they never run on a dead widget.
        touchListener_->onTouchBegan = [this](Touch* touch, Event* event) {
            RefPtr<Widget> keep(this);
            return onTouchBegan(touch, event);
        };
        touchListener_->onTouchMoved = [this](Touch* touch, Event* event) {
            RefPtr<Widget> keep(this);
            onTouchMoved(touch, event);
        };
        touchListener_->onTouchEnded = [this](Touch* touch, Event* event) {
            RefPtr<Widget> keep(this);
            onTouchEnded(touch, event);
        };
        touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) {
            RefPtr<Widget> keep(this);
            onTouchCancelled(touch, event);
        };
    }
    touchListener_->setSwallowTouches(swallowTouches_);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener_.get(), this);
}

void Widget::unregisterTouchListener() {
    if (touchListener_ && touchListener_->isRegistered()) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
    }
}

}  // namespace engine::ui
