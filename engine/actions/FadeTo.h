#pragma once
// Changes the target's opacity from its value at start to a fixed value.

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(duration_, end_); }

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    uint8_t start_ = 255;
    uint8_t end_;
};

}  // namespace engine
