#pragma once
// Waits; in a Sequence, the next step starts in the frame the wait is over.

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override { return create(duration_); }

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
