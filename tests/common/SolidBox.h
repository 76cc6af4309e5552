#pragma once
// A filled rectangle of its content size, anchored at its centre: the solid
// quads a drawing test puts on a scene.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderBackend.h"

namespace test_common {

class SolidBox : public engine::Node {
public:
    static SolidBox* create(const engine::Size& size, const engine::Color3B& color) {
        auto* box = new SolidBox();
        box->init();
        box->setContentSize(size);
        box->setColor(color);
        box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        box->autorelease();
        return box;
    }
    void draw(engine::RenderBackend& backend, const engine::AffineTransform& toWorld,
              uint8_t opacity) override {
        const engine::Size& size = getContentSize();
        backend.drawRect(toWorld, engine::Rect(0, 0, size.width, size.height), getDisplayedColor(), opacity);
    }
};

}  // namespace test_common
