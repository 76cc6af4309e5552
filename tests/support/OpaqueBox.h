#pragma once
// The part of a sprite that its picture paints, on the design screen: the
// box around the pixels that are more than faintly opaque. A coin drawn in
// the middle of a larger frame covers only its middle, so a check that takes
// the frame's transparent margin for a cover would cry wolf. Other nodes, and
// builds without the software renderer, get their whole drawn box.

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

engine::Rect opaqueBox(const engine::Node& node);
