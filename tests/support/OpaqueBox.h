#pragma once
// What a sprite's or an armature's picture actually paints on the design screen: its pixels
// that are more than faintly opaque. A coin drawn in the middle of a larger
// frame covers only its middle, and the glyphs "0" and "/" may stand in
// overlapping boxes without touching; a check that took boxes for ink would
// cry wolf. Other nodes, and builds without the software renderer, are taken
// to paint their whole drawn box.

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The box around the painted pixels, on the design screen.
engine::Rect opaqueBox(const engine::Node& node);

// True when both nodes paint some point of `region` (design screen), looked
// at every half point; with `b` null, when `a` paints one.
bool inkMeets(const engine::Node& a, const engine::Node* b, const engine::Rect& region);
