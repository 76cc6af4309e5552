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
    template <typename Owner>
    struct Hooks {
        bool (Owner::*began)(Touch*, Event*);
        void (Owner::*moved)(Touch*, Event*);
        void (Owner::*ended)(Touch*, Event*);
        void (Owner::*cancelled)(Touch*, Event*);
    };

    // Registers the listener for `owner` with scene-graph priority (made on first use).
    template <typename Owner>
    void registerFor(Owner* owner, const Hooks<Owner>& hooks, bool swallow) {
        if (!listener_) {
            listener_ = EventListenerTouchOneByOne::create();
            listener_->onTouchBegan = [owner, hooks](Touch* touch, Event* event) {
                RefPtr<Owner> keep(owner);
                return (owner->*hooks.began)(touch, event);
            };
            listener_->onTouchMoved = [owner, hooks](Touch* touch, Event* event) {
                RefPtr<Owner> keep(owner);
                (owner->*hooks.moved)(touch, event);
            };
            listener_->onTouchEnded = [owner, hooks](Touch* touch, Event* event) {
                RefPtr<Owner> keep(owner);
                (owner->*hooks.ended)(touch, event);
            };
            listener_->onTouchCancelled = [owner, hooks](Touch* touch, Event* event) {
                RefPtr<Owner> keep(owner);
                (owner->*hooks.cancelled)(touch, event);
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
