/*
 * Answers whether a touch target is visible and unclipped, and moves its touch listener in and out
 * of the event dispatcher. Unregistering keeps the listener object so that registerFor can put the
 * same one back, while release ends its use for good.
 */
#include "engine/ui/OwnedTouchListener.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

bool isShownWithAncestors(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool isInsideClippingAncestors(const Node* node, const Vec2& worldPoint) {
    // Starts at the parent, so a clipping Layout does not test its own rectangle here.
    for (const Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(ancestor);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint))
            return false;
    }
    return true;
}

void OwnedTouchListener::addWithSceneGraphPriority(Node* owner) {
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                          owner);
}

void OwnedTouchListener::unregister() {
    if (listener_ && listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

void OwnedTouchListener::release() {
    unregister();
    if (listener_) {
        // The callbacks capture the owner as a raw pointer, and clearing them keeps that pointer
        // from outliving the owner. registerFor would not fill them again, since listener_ stays
        // set.
        listener_->onTouchBegan = nullptr;
        listener_->onTouchMoved = nullptr;
        listener_->onTouchEnded = nullptr;
        listener_->onTouchCancelled = nullptr;
    }
}

void OwnedTouchListener::setSwallowTouches(bool swallow) {
    if (listener_)
        listener_->setSwallowTouches(swallow);
}

}  // namespace engine::ui
