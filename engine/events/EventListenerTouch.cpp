/*
 * Hands out new touch listeners autoreleased; a caller keeping one needs a RefPtr.
 */
#include "engine/events/EventListenerTouch.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

}  // namespace engine
