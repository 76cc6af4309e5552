/*
 * Starts its children together and gives each unfinished one the same dt, so they share one clock
 * rather than passing time along. A child is stopped as soon as it finishes, while the spawn
 * itself goes on until none is left running. update() converts a fraction of the longest duration
 * into missing time and uses advance() as well.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return make(std::span(actions.begin(), actions.size()));
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return make(actions);
}

Spawn* Spawn::make(std::span<FiniteTimeAction* const> actions) {
    auto* spawn = new Spawn(actions);
    spawn->autorelease();
    return spawn;
}

namespace {
// With no children, or just nulls, this is 0 and the first advance() finishes the spawn.
float longestDuration(std::span<FiniteTimeAction* const> actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (action)
            longest = std::max(longest, action->getDuration());
    }
    return longest;
}
}  // namespace

Spawn::Spawn(std::span<FiniteTimeAction* const> actions) : ActionInterval(longestDuration(actions)) {
    actions_.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        action->retain();
        actions_.push_back(action);
    }
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_)
        action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* action : actions_) {
        action->startWithTarget(target);
        // Starting a child may stop this spawn; the remaining children must then not start.
        if (!target_)
            return;
    }
}

void Spawn::stop() {
    for (FiniteTimeAction* action : actions_) {
        // Children that are done were already stopped in advance().
        if (!action->isDone())
            action->stop();
    }
    ActionInterval::stop();
}

float Spawn::advance(float dt) {
    if (done_)
        return dt;
    float left = dt;
    bool allDone = true;
    for (FiniteTimeAction* action : actions_) {
        if (action->isDone())
            continue;
        float actionLeft = action->advance(dt);
        if (!target_)
            return 0;
        if (action->isDone()) {
            action->stop();
            // The smallest remainder belongs to the child that ended last: 1 s and 2 s children
            // given 2.5 leave 1.5 and 0.5, so 0.5 is returned.
            left = std::min(left, actionLeft);
        } else {
            allDone = false;
        }
    }
    if (!allDone) {
        elapsed_ += dt;
        // A child still running has used the full dt, so no time is handed on.
        return 0;
    }
    done_ = true;
    elapsed_ = duration_;
    return left;
}

void Spawn::update(float t) {
    double wanted = static_cast<double>(t) * duration_;
    if (wanted > elapsed_ || (t >= 1 && !done_))
        advance(static_cast<float>(wanted - elapsed_));
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_)
        copies.push_back(action->clone());
    return createWithVector(copies);
}

}  // namespace engine
