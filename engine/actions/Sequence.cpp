/*
 * Keeps a cursor, current_, over a list of retained children and runs the child under it until it
 * is done. Time arrives through advance(), or through update() as a fraction of the whole, and
 * both end in advanceChildren(). Children are started there, when their turn comes, so each one
 * reads the state its predecessors left on the node.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return make(std::span(actions.begin(), actions.size()));
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return make(actions);
}

Sequence* Sequence::make(std::span<FiniteTimeAction* const> actions) {
    auto* sequence = new Sequence(actions);
    sequence->autorelease();
    return sequence;
}

namespace {
// Skips nulls just as the constructor does, so the duration matches the children stored.
float totalDuration(std::span<FiniteTimeAction* const> actions) {
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        if (action)
            total += action->getDuration();
    }
    return total;
}
}  // namespace

Sequence::Sequence(std::span<FiniteTimeAction* const> actions) : ActionInterval(totalDuration(actions)) {
    actions_.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        // The vector holds raw pointers, so this retain pairs with the release in the destructor.
        action->retain();
        actions_.push_back(action);
    }
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_)
        action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Finished children were already stopped in advanceChildren() and later ones have not started,
    // which leaves just the current one.
    if (currentStarted_ && current_ < actions_.size())
        actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

float Sequence::advance(float dt) {
    return advanceChildren(dt);
}

void Sequence::update(float t) {
    double wanted = static_cast<double>(t) * duration_;
    // In a 3 s sequence with elapsed_ at 1, t = 0.5 wants 1.5 and advances 0.5. At t >= 1 it also
    // runs with no time missing, so children of zero duration get their turn.
    if (wanted > elapsed_ || (t >= 1 && !done_))
        advanceChildren(static_cast<float>(wanted - elapsed_));
}

float Sequence::advanceChildren(float dt) {
    if (done_)
        return dt;
    float left = dt;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        left = action->advance(left);
        // A callback stopped this sequence (removed the node, stopped its actions).
        if (!target_)
            return 0;
        if (!action->isDone()) {
            // The whole dt counts, including the part that children finished in this call used up.
            elapsed_ += dt;
            return 0;
        }
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
    done_ = true;
    elapsed_ = duration_;
    return left;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_)
        copies.push_back(action->clone());
    return createWithVector(copies);
}

}  // namespace engine
