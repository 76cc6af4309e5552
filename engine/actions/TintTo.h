#pragma once
// Changes the target's colour from its colour at start to a fixed colour.

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override { return create(duration_, end_); }

private:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}
    Color3B start_;
    Color3B end_;
};

}  // namespace engine
