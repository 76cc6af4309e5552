#pragma once
// A one-by-one touch listener: onTouchBegan decides whether the listener
// claims the touch (returns true); only claimants get moved, ended and
// cancelled. With swallowing on, a claim also keeps the touch from the
// listeners after this one.

#include <functional>

#include "engine/events/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    // A listener without onTouchBegan never claims.
    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

private:
    bool swallowTouches_ = false;
};

}  // namespace engine
