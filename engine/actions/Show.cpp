/*
 * Instant action that calls setVisible(true) on its target, or does nothing without one.
 */
#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::perform() {
    if (target_)
        target_->setVisible(true);
}

}  // namespace engine
