#pragma once
// Scales the target from its scale at start to fixed x and y scales.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }

private:
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
    float startX_ = 1;
    float startY_ = 1;
    float endX_;
    float endY_;
};

}  // namespace engine
