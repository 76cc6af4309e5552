/*
 * Finds out which pixels a node's picture paints by drawing a copy of it offscreen at the node's
 * size and keeping the result as a mask. Both public functions get their mask through paintedOf,
 * which measures a picture on first use and stores it in a static map. A null mask means the node
 * counts as painting its whole box. Masks live in the node's own space, so nodes showing the same
 * picture at the same size share one, and position, scale and rotation come in only when a query
 * converts to or from world space.
 */
#include "OpaqueBox.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Ref.h"
#include "engine/offscreen/RenderTexture.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"

namespace {

// Fainter pixels (soft shadows, antialiased rims) do not hide a text.
constexpr int OPAQUE_ALPHA = 64;
// Larger pictures are backgrounds, for which the whole box is near enough.
constexpr float LARGEST_MEASURED = 1024;
// Less than one point, so that a stroke one point wide is still met by a sample.
constexpr float SAMPLE_STEP = 0.5f;

// A picture's painted pixels at the size its node shows it, rows from the
// bottom as the node's own coordinates run.
struct Painted {
    // Size of the mask in pixels, which is the node's content size rounded, not the size of the
    // source picture.
    int width = 0;
    int height = 0;
    std::vector<bool> opaque;
    int minX = 0, minY = 0, maxX = -1, maxY = -1;  // maxX < 0: nothing painted

    // Points outside the mask count as unpainted, so callers need no range check of their own.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && opaque[static_cast<size_t>(y) * width + x];
    }
};

using PictureKey = std::tuple<std::string, std::string, float, float, float, float, int, int>;

// Where a node's picture comes from: a sprite frame, or a file and a part of it.
struct Source {
    std::string frame;
    std::string file;
    engine::Rect rect;
};

// Nothing is returned for a placeholder sprite, an armature without a current picture or another
// kind of node; paintedOf then falls back to the box.
std::optional<Source> sourceOf(const engine::Node& node) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        if (sprite->isPlaceholder())
            return std::nullopt;
        return Source{sprite->getSpriteFrameName(), sprite->getTextureName(), sprite->getTextureRect()};
    }
    if (const auto* armature = dynamic_cast<const engine::Armature*>(&node)) {
        // An armature shows its current picture stretched over its area.
        const std::string& picture = armature->getAnimation()->getCurrentPicture();
        if (picture.empty())
            return std::nullopt;
        // The armature's picture name may be a sprite frame or a file, and the frame cache decides
        // which. The empty rect makes copyOf load the whole file.
        if (engine::SpriteFrameCache::getInstance().findSpriteFrame(picture) != nullptr)
            return Source{picture, "", {}};
        return Source{"", picture, {}};
    }
    return std::nullopt;
}

// The frame name wins when a source carries both it and a file. A rect without area means the
// whole file.
engine::Sprite* copyOf(const Source& source) {
    if (!source.frame.empty())
        return engine::Sprite::createWithSpriteFrameName(source.frame);
    if (source.rect.size.width > 0 && source.rect.size.height > 0)
        return engine::Sprite::create(source.file, source.rect);
    return engine::Sprite::create(source.file);
}

// Starts with every pixel painted, so a picture that cannot be loaded or a target that cannot be
// made leaves a full box instead of an empty one that would hide overlaps.
Painted paint(const Source& source, int width, int height) {
    Painted painted;
    painted.width = width;
    painted.height = height;
    painted.opaque.assign(static_cast<size_t>(width) * height, true);
    painted.minX = 0;
    painted.minY = 0;
    painted.maxX = width - 1;
    painted.maxY = height - 1;
    engine::Sprite* copy = copyOf(source);
    engine::RefPtr<engine::RenderTexture> target = engine::RenderTexture::create(width, height);
    if (copy == nullptr || target == nullptr)
        return painted;
    // With its anchor in the corner and at the origin, the scaled copy fills the target exactly.
    copy->setAnchorPoint(engine::Vec2(0, 0));
    copy->setPosition(0, 0);
    const engine::Size own = copy->getContentSize();
    // A picture 50 wide shown on a node 100 wide is drawn at scale 2. The test keeps an empty
    // picture from dividing by zero.
    if (own.width > 0 && own.height > 0) {
        copy->setScaleX(width / own.width);
        copy->setScaleY(height / own.height);
    }
    target->begin();
    target->visit(copy);
    target->end();
    // Turns the full box into an empty one before the scan: the minima start past the far edge and
    // the maxima at -1, so the first opaque pixel sets all four. If none is found, maxX stays at
    // -1, which opaqueBox reads as nothing painted.
    painted.maxX = -1;
    painted.maxY = -1;
    painted.minX = width;
    painted.minY = height;
    for (int row = 0; row < height; ++row) {
        // In a target 10 high, row 0 is y 9 in the node's coordinates.
        const int y = height - 1 - row;  // pixel rows count from the top
        for (int x = 0; x < width; ++x) {
            const bool opaque = target->getPixel(x, row).a > OPAQUE_ALPHA;
            painted.opaque[static_cast<size_t>(y) * width + x] = opaque;
            if (!opaque)
                continue;
            painted.minX = std::min(painted.minX, x);
            painted.maxX = std::max(painted.maxX, x);
            painted.minY = std::min(painted.minY, y);
            painted.maxY = std::max(painted.maxY, y);
        }
    }
    return painted;
}

// The painted pixels of a sprite or an armature, or null for a node measured
// by its box.
const Painted* paintedOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    if (!engine::RenderTexture::canMakePixels() || size.width < 1 || size.height < 1 ||
        size.width > LARGEST_MEASURED || size.height > LARGEST_MEASURED)
        return nullptr;
    const std::optional<Source> source = sourceOf(node);
    if (!source)
        return nullptr;
    // Rounds to the nearest pixel, so 99.6 becomes 100. Sizes under 1 were turned away above, so
    // neither side can be 0.
    const int width = static_cast<int>(size.width + 0.5f);
    const int height = static_cast<int>(size.height + 0.5f);
    const engine::Rect& rect = source->rect;
    const PictureKey key{source->frame,   source->file,     rect.origin.x, rect.origin.y,
                         rect.size.width, rect.size.height, width,         height};
    // Later insertions do not move the entries of a std::map, so inkMeets can hold the mask of one
    // node while the other is measured. The key has names and sizes, not pixels.
    static std::map<PictureKey, Painted> measured;
    auto found = measured.find(key);
    if (found == measured.end())
        found = measured.emplace(key, paint(*source, width, height)).first;
    return &found->second;
}

// The box is half open: a point on its right or top edge belongs to the neighbour, which also
// keeps the pixel index in range.
bool paintsAt(const engine::Node& node, const Painted* painted, const engine::Vec2& world) {
    const engine::Vec2 local = node.convertToNodeSpace(world);
    const engine::Size size = node.getContentSize();
    if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height)
        return false;
    if (painted == nullptr)
        return true;
    // Mask pixels per point of node space. With a mask of 100 over a width of 99.6, local x 50
    // falls at 50.2, which is pixel 50.
    const float sx = painted->width / size.width;
    const float sy = painted->height / size.height;
    return painted->at(static_cast<int>(local.x * sx), static_cast<int>(local.y * sy));
}

}  // namespace

engine::Rect opaqueBox(const engine::Node& node) {
    const Painted* painted = paintedOf(node);
    if (painted == nullptr)
        return engine::worldBox(node);
    // A wholly transparent picture gets a box without area, which callers can tell from a real one
    // by its size.
    if (painted->maxX < 0) {
        const engine::Vec2 origin = engine::worldBox(node).origin;
        return engine::Rect(origin.x, origin.y, 0, 0);
    }
    const engine::Size size = node.getContentSize();
    const float sx = size.width / static_cast<float>(painted->width);
    const float sy = size.height / static_cast<float>(painted->height);
    const engine::AffineTransform toWorld = node.getNodeToWorldTransform();
    // The maxima name the last painted pixel, so 1 is added to reach its far edge: pixels 10 to 19
    // cover 10 to 20.
    const float minX = painted->minX * sx, maxX = (painted->maxX + 1) * sx;
    const float minY = painted->minY * sy, maxY = (painted->maxY + 1) * sy;
    // All four corners are needed because a rotated node can have its extremes at any of them.
    const engine::Vec2 corners[4] = {toWorld.apply({minX, minY}), toWorld.apply({maxX, minY}),
                                     toWorld.apply({maxX, maxY}), toWorld.apply({minX, maxY})};
    return engine::boundsOfCorners(corners);
}

bool inkMeets(const engine::Node& a, const engine::Node* b, const engine::Rect& region) {
    const Painted* paintedA = paintedOf(a);
    const Painted* paintedB = b != nullptr ? paintedOf(*b) : nullptr;
    // Samples sit in the middle of each half-point step: a region from 0 to 1 is looked at in 0.25
    // and 0.75. The scan stops at the first point that both paint.
    for (float y = region.getMinY() + SAMPLE_STEP / 2; y < region.getMaxY(); y += SAMPLE_STEP) {
        for (float x = region.getMinX() + SAMPLE_STEP / 2; x < region.getMaxX(); x += SAMPLE_STEP) {
            if (paintsAt(a, paintedA, {x, y}) && (b == nullptr || paintsAt(*b, paintedB, {x, y})))
                return true;
        }
    }
    return false;
}
