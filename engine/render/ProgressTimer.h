#pragma once
// A gauge made from a sprite: a bar that shows the part of the sprite given by
// the percentage, growing from the midpoint along the axes whose change rate
// is 1 (rate (1, 0) with midpoint (0, 0) fills from the left). The radial kind
// is kept for completeness and draws the whole sprite while above 0 %.

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

enum class ProgressTimerType { RADIAL, BAR };

class ProgressTimer : public Node {
public:
    // A null sprite gives an empty gauge (size (0, 0)) with a log line.
    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer();
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    // Clamped to 0..100; a value that is not a number counts as 0.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Each coordinate clamped to 0..1.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    // The part of the sprite's picture rectangle shown now, in this node's space.
    Rect getVisibleRect() const;

    std::string getDescriptionType() const override { return "ProgressTimer"; }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

private:
    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

}  // namespace engine
