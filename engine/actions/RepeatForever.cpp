/*
 * Starts the inner action together with itself, then lets step() feed it time and restart it
 * within the same frame while time remains.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/Action.h"

namespace engine {

namespace {
// Enough restarts for any real step; stops a runaway loop of tiny actions.
constexpr int MAX_RESTARTS_PER_STEP = 10000;
}  // namespace

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action)
        return nullptr;
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    float left = dt;
    // With an inner action of 0.25 s, a step of 0.6 finishes two runs and gives the third about
    // 0.1.
    for (int restart = 0; restart < MAX_RESTARTS_PER_STEP; ++restart) {
        left = inner_->advance(left);
        // The target is tested first because a callback inside advance() may have stopped this
        // action.
        if (!target_ || !inner_->isDone())
            return;
        inner_->stop();
        inner_->startWithTarget(target_);
        // An action of no duration uses up no time, so looping on would repeat it up to the cap.
        if (!target_ || inner_->getDuration() <= 0 || left <= 0)
            return;
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

}  // namespace engine
