#include "engine/ui/OwnedTouchListener.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine::ui {

bool isShownWithAncestors(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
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
