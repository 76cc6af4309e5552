/*
 * Each wrapper is itself an interval action that takes its duration from the inner one, so
 * wrappers can be nested or used wherever an interval action fits. The base class forwards start,
 * stop and progress, and a subclass supplies only the curve through ease().
 */
#pragma once
// Easing wrappers: run an inner interval action with its progress reshaped.
// EaseIn: t^rate; EaseOut: t^(1/rate); EaseInOut: in for the first half, out
// for the second; EaseSineOut: sin(t * pi/2). All map 0 -> 0 and 1 -> 1.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    // Reads the duration from inner, so inner must not be null; the create functions check this
    // first and return null for a null action.
    explicit ActionEase(ActionInterval* inner);
    // Called only for t below 1, as update() handles the end itself.
    virtual float ease(float t) const = 0;
    ActionInterval* inner_;  // retained
};

class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float t) const override;

private:
    EaseIn(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
    // Above 1 the motion starts slowly; below 1 it starts fast.
    float rate_;
};

class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    EaseOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
    float rate_;
};

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    EaseInOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
    // Applied to each half separately, so the two halves meet at 0.5.
    float rate_;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    explicit EaseSineOut(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace engine
