/*
 * Drives one inner action through times_ runs, starting it lazily in advance() and stopping it
 * after each run. An outer caller can use update() instead, which turns a fraction into the time
 * still missing and hands that to advance().
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action)
        return nullptr;
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() {
    inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_)
        inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

float Repeat::advance(float dt) {
    if (done_)
        return dt;
    float left = dt;
    while (completed_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        // With an inner action of 1 s, advance(1.5) ends the first run with 0.5 left, which the
        // second run gets.
        left = inner_->advance(left);
        // The inner action may have stopped this repeat, so the counters are left alone.
        if (!target_)
            return 0;
        if (!inner_->isDone()) {
            elapsed_ += dt;
            return 0;
        }
        inner_->stop();
        innerStarted_ = false;
        ++completed_;
    }
    done_ = true;
    elapsed_ = duration_;
    return left;
}

void Repeat::update(float t) {
    double wanted = static_cast<double>(t) * duration_;
    // At t >= 1 this runs even with no time missing, so a repeat of zero duration still finishes.
    if (wanted > elapsed_ || (t >= 1 && !done_))
        advance(static_cast<float>(wanted - elapsed_));
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

}  // namespace engine
