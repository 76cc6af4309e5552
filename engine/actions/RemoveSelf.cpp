/*
 * Detaches the target from its parent when performed, passing on the cleanup choice made at
 * creation.
 */
#include "engine/actions/RemoveSelf.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf(cleanup);
    action->autorelease();
    return action;
}

void RemoveSelf::perform() {
    if (target_)
        target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
