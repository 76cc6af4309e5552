#pragma once
// Moves the target by an offset from its position at start.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(duration_, delta_); }

private:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}
    Vec2 start_;
    Vec2 delta_;
};

}  // namespace engine
