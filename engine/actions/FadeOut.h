#pragma once
// Fades the target from its current opacity to 0.

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(duration_); }

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
