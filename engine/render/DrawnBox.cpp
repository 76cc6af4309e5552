/*
 * Computes the world-space boxes of nodes and compares boxes. drawnBox picks the way by the node's
 * type: it takes the whole content rectangle through worldBox, or joins the worldBox of each
 * pictured glyph with unionOf. No state is kept between calls, so a result holds for the
 * transforms as they stood at that moment.
 */
#include "engine/render/DrawnBox.h"

#include <algorithm>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Both sides must be 0 or less, so a rectangle flat on one axis (0 x 5) still stretches a union.
bool isEmpty(const Rect& r) {
    return r.size.width <= 0 && r.size.height <= 0;
}

}  // namespace

Rect worldBox(const Node& node) {
    return node.getNodeToWorldTransform().boundsOf(node.getContentSize());
}

Rect drawnBox(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label == nullptr || label->isTTF()) {
        return worldBox(node);
    }
    Rect box;
    bool any = false;
    for (int i = 0; i < label->getStringLength(); ++i) {
        const Sprite* glyph = label->getLetter(i);
        if (glyph == nullptr || glyph->getContentSize().width <= 0 || glyph->getContentSize().height <= 0) {
            continue;
        }
        const Rect glyphBox = worldBox(*glyph);
        // The first glyph box replaces the default rectangle instead of joining it.
        box = any ? unionOf(box, glyphBox) : glyphBox;
        any = true;
    }
    if (!any) {
        const Vec2 origin = node.getNodeToWorldTransform().apply(Vec2());
        return Rect(origin.x, origin.y, 0, 0);
    }
    return box;
}

Rect unionOf(const Rect& a, const Rect& b) {
    if (isEmpty(a)) {
        return b;
    }
    if (isEmpty(b)) {
        return a;
    }
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    const float maxX = std::max(a.getMaxX(), b.getMaxX());
    const float maxY = std::max(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool overlaps(const Rect& a, const Rect& b, float slack) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    // Spans 0..10 and 8..20 share 2, so slack 1 passes and slack 2 fails. Boxes that just touch
    // share 0, and a gap gives a negative value.
    return w > slack && h > slack;
}

bool liesWithin(const Rect& inner, const Rect& outer, float slack) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

}  // namespace engine
