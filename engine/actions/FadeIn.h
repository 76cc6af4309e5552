#pragma once
// Fades the target from its current opacity to 255.

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(duration_); }

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace engine
