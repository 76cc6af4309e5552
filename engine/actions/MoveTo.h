#pragma once
// Moves the target from its position at start to a fixed position.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override { return create(duration_, end_); }

private:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}
    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
