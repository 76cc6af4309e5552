#pragma once
// Where a node lands on the design screen as drawn, for placement checks and
// node dumps: the axis-aligned box around its content rectangle taken through
// its world transform (actions in progress included). A bitmap-font label's
// content size is its layout box, which may be far wider or narrower than
// what it shows, so its drawn box is the union of its glyph pictures instead
// (blanks and line breaks draw nothing and do not count).

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// The content rectangle (0, 0, width, height) of `node` in world space.
Rect worldBox(const Node& node);

// worldBox, except for a bitmap-font label: its glyphs' union, or a rectangle
// of size (0, 0) at the label's origin when no glyph has a picture.
Rect drawnBox(const Node& node);

// The smallest rectangle holding both (an empty one, size (0, 0), adds nothing).
Rect unionOf(const Rect& a, const Rect& b);

// True when the two overlap by more than `slack` on both axes.
bool overlaps(const Rect& a, const Rect& b, float slack = 0);

// True when `inner` lies within `outer`, each edge allowed `slack` beyond it.
bool liesWithin(const Rect& inner, const Rect& outer, float slack = 0);

}  // namespace engine
