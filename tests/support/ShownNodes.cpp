/*
 * Walks the node tree in paint order, lists the labels, buttons and pictures it shows, and tests
 * such entries for overlap. The clip area is handed down the walk and narrowed at clipping
 * layouts, and each node's boxes are cut by it as they are recorded. Boxes and painters are filled
 * in step, so one index serves both, and the overlap tests rely on that. Those tests go from cheap
 * to costly: bounds, then single boxes, then painted pixels. Entries point at the scene's nodes
 * and must not outlive them.
 */
#include "ShownNodes.h"

#include <algorithm>
#include <optional>

#include "OpaqueBox.h"
#include "engine/armature/Armature.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

using Clip = std::optional<engine::Rect>;

bool hasArea(const engine::Rect& r) {
    return r.size.width > 0 && r.size.height > 0;
}

// Rectangles that are apart or only touch give a size of zero, never a negative one: 0 to 10
// against 10 to 20 has width 0, and hasArea rejects it.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    if (maxX <= minX || maxY <= minY)
        return engine::Rect(minX, minY, 0, 0);
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// No clip means no limit, unlike a clip of zero size, which hides everything.
engine::Rect clipped(const engine::Rect& box, const Clip& clip) {
    return clip ? intersection(box, *clip) : box;
}

// A label's letters are sprites under it. Without this test each would be listed again as a
// picture lying over its own label.
bool isGlyph(const engine::Node& node) {
    return dynamic_cast<const engine::Label*>(node.getParent()) != nullptr;
}

// The first match wins. An image view without an image name paints no picture and is left out.
std::optional<ShownNode::Kind> kindOf(const engine::Node& node) {
    if (dynamic_cast<const engine::Label*>(&node) != nullptr)
        return ShownNode::Kind::Label;
    if (dynamic_cast<const engine::ui::Button*>(&node) != nullptr)
        return ShownNode::Kind::Button;
    if (dynamic_cast<const engine::Sprite*>(&node) != nullptr && !isGlyph(node))
        return ShownNode::Kind::Picture;
    if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node)) {
        if (!image->getImageName().empty())
            return ShownNode::Kind::Picture;
    }
    if (dynamic_cast<const engine::Armature*>(&node) != nullptr)
        return ShownNode::Kind::Picture;
    return std::nullopt;
}

void addGlyphBoxes(const engine::Label& label, const Clip& clip, ShownNode& shown) {
    for (int i = 0; i < label.getStringLength(); ++i) {
        const engine::Sprite* glyph = label.getLetter(i);
        if (glyph == nullptr || glyph->getContentSize().width <= 0 || glyph->getContentSize().height <= 0)
            continue;
        const engine::Rect box = clipped(engine::worldBox(*glyph), clip);
        if (hasArea(box)) {
            shown.boxes.push_back(box);
            shown.painters.push_back(glyph);
        }
    }
}

void record(const engine::Node& node, ShownNode::Kind kind, const Clip& clip, std::vector<ShownNode>& out) {
    if (node.getDisplayedOpacity() == 0)
        return;
    // The order is the entry's index in the list, since nodes dropped below add nothing and use up
    // no number.
    ShownNode shown{kind, &node, static_cast<int>(out.size()), {}, {}, {}};
    if (kind == ShownNode::Kind::Label) {
        addGlyphBoxes(static_cast<const engine::Label&>(node), clip, shown);
    } else {
        // Only pictures are narrowed to their painted pixels; a button keeps its whole box.
        const engine::Rect drawn =
            kind == ShownNode::Kind::Picture ? opaqueBox(node) : engine::worldBox(node);
        const engine::Rect box = clipped(drawn, clip);
        if (hasArea(box)) {
            shown.boxes.push_back(box);
            shown.painters.push_back(&node);
        }
    }
    if (shown.boxes.empty())
        return;
    shown.bounds = shown.boxes.front();
    for (const engine::Rect& box : shown.boxes)
        shown.bounds = engine::unionOf(shown.bounds, box);
    out.push_back(std::move(shown));
}

// The clip is passed by value, so narrowing it for one subtree leaves the siblings alone. An
// invisible node ends the walk for all its descendants, while a faded one is only left out itself
// and its children are still visited.
void walk(const engine::Node& node, Clip clip, std::vector<ShownNode>& out) {
    if (!node.isVisible())
        return;
    if (const auto* layout = dynamic_cast<const engine::ui::Layout*>(&node)) {
        // Nested clipping layouts combine: the new clip is this layout's box cut by the one above.
        if (layout->isClippingEnabled())
            clip = clipped(engine::worldBox(node), clip);
    }
    const auto& children = node.getChildren();
    size_t i = 0;
    // Stops at the first child with z 0 or more, so it counts on the children being sorted by z
    // order. The index carries on in the loop after the node itself.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        walk(*children[i], clip, out);
    if (const auto kind = kindOf(node))
        record(node, *kind, clip, out);
    for (; i < children.size(); ++i)
        walk(*children[i], clip, out);
}

}  // namespace

std::vector<ShownNode> shownNodes(const engine::Node& scene) {
    std::vector<ShownNode> out;
    walk(scene, std::nullopt, out);
    return out;
}

// The rectangle has no picture, so it is enough that the node paints some point of the shared
// area.
bool boxesOverlap(const ShownNode& a, const engine::Rect& b, float slack) {
    if (!engine::overlaps(a.bounds, b, slack))
        return false;
    for (size_t i = 0; i < a.boxes.size(); ++i) {
        if (engine::overlaps(a.boxes[i], b, slack) &&
            inkMeets(*a.painters[i], nullptr, intersection(a.boxes[i], b)))
            return true;
    }
    return false;
}

// Compares each box of one with those of the other, so two labels meet only where single glyphs
// do. The bounds test spares most distant pairs this work.
bool boxesOverlap(const ShownNode& a, const ShownNode& b, float slack) {
    if (!engine::overlaps(a.bounds, b.bounds, slack))
        return false;
    for (size_t i = 0; i < a.boxes.size(); ++i) {
        for (size_t j = 0; j < b.boxes.size(); ++j) {
            if (engine::overlaps(a.boxes[i], b.boxes[j], slack) &&
                inkMeets(*a.painters[i], b.painters[j], intersection(a.boxes[i], b.boxes[j])))
                return true;
        }
    }
    return false;
}
