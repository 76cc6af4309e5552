#pragma once
// Toggles visibility `blinks` times over the duration; on completion or stop
// the target gets back the visibility it had at start.

#include "engine/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override { return create(duration_, blinks_); }

private:
    Blink(float duration, int blinks) : ActionInterval(duration), blinks_(blinks < 1 ? 1 : blinks) {}
    int blinks_;
    bool originalVisible_ = true;
};

}  // namespace engine
