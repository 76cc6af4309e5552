#pragma once
// The one scene-graph touch listener of a touch target (a widget, a menu):
// its callbacks call the owner's four hooks and keep the owner alive while
// they run. The owner holds the listener and calls release() in its
// destructor, so no callback ever reaches a dead owner.

#include "engine/base/Ref.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace engine::ui {

// The node and every ancestor are visible (opacity does not matter). The
// dispatcher already skips hidden branches; targets check again because a
// listener on a node of a tree outside the running scene must not claim either.
bool isShownWithAncestors(const Node* node);
// The world point lies inside the rectangle of every clipping ancestor (a
// Layout with clipping on, e.g. a ScrollView): a target clipped away is not hit.
bool isInsideClippingAncestors(const Node* node, const Vec2& worldPoint);

class OwnedTouchListener {
public:
    // Registers the listener for `owner` with scene-graph priority (made on
    // first use); the four hooks are the owner's members for each phase. The
    // hooks are template arguments so that each callback holds the owner
    // alone: small enough for std::function to keep in place, so that the
    // dispatcher's copy of it for every move of a finger allocates nothing.
    template <auto Began, auto Moved, auto Ended, auto Cancelled, typename Owner>
    void registerFor(Owner* owner, bool swallow) {
        if (!listener_) {
            listener_ = EventListenerTouchOneByOne::create();
            listener_->onTouchBegan = [owner](Touch* touch, Event* event) {
                RefPtr<Owner> keep(owner);
                return (owner->*Began)(touch, event);
            };
            listener_->onTouchMoved = [owner](Touch* touch, Event* event) {
                RefPtr<Owner> keep(owner);
                (owner->*Moved)(touch, event);
            };
            listener_->onTouchEnded = [owner](Touch* touch, Event* event) {
                RefPtr<Owner> keep(owner);
                (owner->*Ended)(touch, event);
            };
            listener_->onTouchCancelled = [owner](Touch* touch, Event* event) {
                RefPtr<Owner> keep(owner);
                (owner->*Cancelled)(touch, event);
            };
        }
        listener_->setSwallowTouches(swallow);
        if (!listener_->isRegistered())
            addWithSceneGraphPriority(owner);
    }
    void unregister();
    // Unregisters and clears the callbacks: for the owner's destructor.
    void release();
    void setSwallowTouches(bool swallow);
    EventListenerTouchOneByOne* get() const { return listener_.get(); }

private:
    void addWithSceneGraphPriority(Node* owner);

    RefPtr<EventListenerTouchOneByOne> listener_;
};

}  // namespace engine::ui
