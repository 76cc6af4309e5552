/*
 * Runs an interval action under a reshaped clock. The wrapper alone keeps time: its inherited
 * advance() calls update(), which passes the eased progress straight to the inner action's
 * update(). The inner action's own advance() is not used, so its elapsed time stays at 0.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>
#include <numbers>

namespace engine {

ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {
    inner_->retain();
}

ActionEase::~ActionEase() {
    inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end bypasses the curve, so rounding in pow or sin can't leave the inner action short of
    // its final value.
    inner_->update(t >= 1 ? 1.0f : ease(t));
}

namespace {
template <typename T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseIn(action, rate)) : nullptr;
}
EaseIn* EaseIn::clone() const {
    // The inner action is cloned as well, because two wrappers sharing one would overwrite its
    // target and start values.
    return create(inner_->clone(), rate_);
}
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseOut(action, rate)) : nullptr;
}
EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}
float EaseOut::ease(float t) const {
    // A rate of 0 would divide by zero, so progress stays linear.
    return rate_ == 0 ? t : std::pow(t, 1.0f / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseInOut(action, rate)) : nullptr;
}
EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}
float EaseInOut::ease(float t) const {
    float doubled = t * 2;
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
    if (doubled < 1)
        return 0.5f * std::pow(doubled, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - doubled, rate_);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return action ? autoreleased(new EaseSineOut(action)) : nullptr;
}
EaseSineOut* EaseSineOut::clone() const {
    return create(inner_->clone());
}
float EaseSineOut::ease(float t) const {
    return static_cast<float>(std::sin(t * std::numbers::pi / 2));
}

}  // namespace engine
