/*
 * Hides the target in a single step, doing nothing if the target is gone.
 */
#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::perform() {
    if (target_)
        target_->setVisible(false);
}

}  // namespace engine
