/*
 * Creates a wait, which does nothing but let its inherited clock run.
 */
#include "engine/actions/DelayTime.h"
#include "engine/actions/Interpolation.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return interpolation::autoreleasedAction(new DelayTime(duration));
}

}  // namespace engine
