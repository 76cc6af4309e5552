#pragma once
// What a frame shows, in the order the draw walk paints it (engine/scene/Node
// visit: children below z 0 first, then the node, then the rest), each with
// the part of the design screen it may paint: its drawn box cut by every
// clipping layout above it (a scroll view shows its content only inside
// itself). Read by the layout check.

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

struct ShownNode {
    enum class Kind { Label, Button, Picture };
    Kind kind;
    const engine::Node* node;
    // Paint order: a higher number is drawn later, over the lower ones.
    int order;
    // The drawn box as clipped; for a label, one box per glyph with a picture;
    // for a sprite, the part its picture paints (OpaqueBox.h).
    std::vector<engine::Rect> boxes;
    // What paints each box: the glyph's sprite, or the node itself.
    std::vector<const engine::Node*> painters;
    // The union of `boxes`.
    engine::Rect bounds;
};

// Labels, buttons and pictures (sprites other than glyphs, image views with a
// picture, armatures) that are visible, not faded out and not wholly clipped.
std::vector<ShownNode> shownNodes(const engine::Node& scene);

// True when a box of `a` overlaps a box of `b` by more than `slack` both ways
// and both paint some point of the overlap (OpaqueBox.h).
bool boxesOverlap(const ShownNode& a, const ShownNode& b, float slack);
bool boxesOverlap(const ShownNode& a, const engine::Rect& b, float slack);
