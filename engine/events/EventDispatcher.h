#pragma once
// Delivers touches to one-by-one listeners.
//
// Order for a touch that begins: fixed priorities below 0 (ascending; equal
// priorities in registration order), then scene-graph listeners in reverse
// draw order of their nodes (topmost first; several on one node in
// registration order), then fixed priorities 0 and above (ascending).
// A scene-graph listener takes part only while its node is running, is in the
// running scene, and it and all its ancestors are visible (opacity does not
// matter). A claim with swallowing on ends the search. Moved, ended and
// cancelled go only to the claimants, in claim order, wherever the touch is.
//
// Listeners may be added or removed from inside callbacks: the order is fixed
// when the event starts, a listener added meanwhile does not get the current
// event (nor later events of a touch that began before it), and a removed
// listener gets nothing more. Removing a listener that was never added or
// was already removed does nothing.
//
// Touches are ignored while the director runs a scene transition; touches in
// progress when one starts are cancelled (cancelAllTouches).

#include <cstddef>
#include <deque>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

namespace engine {

class Event;
class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Not tied to a node: stays registered across scene changes until removed.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Tied to the node: removed when the node is cleaned up or destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    size_t getListenerCount() const;
    bool hasEventListener(const EventListener* listener) const;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Injection, in design coordinates.
    void dispatchTouchBegan(int id, const Vec2& location);
    void dispatchTouchMoved(int id, const Vec2& location);
    void dispatchTouchEnded(int id, const Vec2& location);
    void dispatchTouchCancelled(int id, const Vec2& location);
    // Sends cancelled to the claimants of every touch in progress and forgets them.
    void cancelAllTouches();

private:
    enum class Phase { MOVED, ENDED, CANCELLED };
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;
    };
    bool isBlocked() const;
    std::vector<RefPtr<EventListenerTouchOneByOne>> touchListenersInOrder() const;
    void deliver(Phase phase, int id, const Vec2& location);
    void unregister(size_t index);

    std::vector<EventListener*> listeners_;  // retained, in registration order
    std::map<int, ActiveTouch> activeTouches_;
    // The claimants a delivery walks, one list per nesting depth (a callback
    // may dispatch touches itself), kept so that a moving finger allocates
    // nothing frame after frame. A deque keeps outer lists in place as it grows.
    std::deque<std::vector<RefPtr<EventListenerTouchOneByOne>>> deliveryLists_;
    size_t deliveryDepth_ = 0;
    unsigned long long nextOrder_ = 1;
    bool enabled_ = true;
};

}  // namespace engine
