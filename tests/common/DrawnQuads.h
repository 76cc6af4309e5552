#pragma once
// The quads a node tree gives when drawn alone on a 640 x 1136 frame.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NullRenderer.h"
#include "engine/scene/RenderBackend.h"

namespace test_common {

inline std::vector<engine::Quad> drawn(engine::Node* node) {
    engine::NullRenderer renderer;
    renderer.beginFrame(engine::Size(640, 1136));
    node->visit(renderer, engine::AffineTransform::identity());
    renderer.endFrame();
    return renderer.getLastFrameQuads();
}

}  // namespace test_common
