#include "OpaqueBox.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/base/Ref.h"
#include "engine/offscreen/RenderTexture.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Sprite.h"

namespace {

// Fainter pixels (soft shadows, antialiased rims) do not hide a text.
constexpr int OPAQUE_ALPHA = 64;
// Larger pictures are backgrounds, for which the whole box is near enough.
constexpr float LARGEST_MEASURED = 1024;

using PictureKey = std::tuple<std::string, std::string, int, int>;

// The painted part of the picture in its own content rectangle (origin at
// the bottom left), or nothing when it paints no pixel.
std::optional<engine::Rect> paintedPart(const engine::Sprite& sprite, int width, int height) {
    engine::Sprite* copy = sprite.getSpriteFrameName().empty()
                               ? engine::Sprite::create(sprite.getTextureName())
                               : engine::Sprite::createWithSpriteFrameName(sprite.getSpriteFrameName());
    copy->setAnchorPoint(engine::Vec2(0, 0));
    copy->setPosition(0, 0);
    const engine::Size own = copy->getContentSize();
    if (own.width > 0 && own.height > 0) {
        copy->setScaleX(width / own.width);
        copy->setScaleY(height / own.height);
    }
    engine::RefPtr<engine::RenderTexture> target = engine::RenderTexture::create(width, height);
    if (target == nullptr)
        return engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    target->begin();
    target->visit(copy);
    target->end();
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (target->getPixel(x, y).a <= OPAQUE_ALPHA)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return std::nullopt;
    // Pixel rows count from the top.
    return engine::Rect(static_cast<float>(minX), static_cast<float>(height - 1 - maxY),
                        static_cast<float>(maxX - minX + 1), static_cast<float>(maxY - minY + 1));
}

}  // namespace

engine::Rect opaqueBox(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const engine::Size size = node.getContentSize();
    if (sprite == nullptr || sprite->isPlaceholder() || !engine::RenderTexture::canMakePixels() ||
        size.width < 1 || size.height < 1 || size.width > LARGEST_MEASURED || size.height > LARGEST_MEASURED)
        return engine::worldBox(node);
    const int width = static_cast<int>(size.width + 0.5f);
    const int height = static_cast<int>(size.height + 0.5f);
    static std::map<PictureKey, std::optional<engine::Rect>> measured;
    const PictureKey key{sprite->getSpriteFrameName(), sprite->getTextureName(), width, height};
    auto found = measured.find(key);
    if (found == measured.end())
        found = measured.emplace(key, paintedPart(*sprite, width, height)).first;
    if (!found->second) {
        const engine::Vec2 origin = engine::worldBox(node).origin;
        return engine::Rect(origin.x, origin.y, 0, 0);
    }
    const engine::Rect& part = *found->second;
    const float sx = size.width / static_cast<float>(width);
    const float sy = size.height / static_cast<float>(height);
    const engine::AffineTransform toWorld = node.getNodeToWorldTransform();
    const engine::Vec2 corners[4] = {
        toWorld.apply({part.getMinX() * sx, part.getMinY() * sy}),
        toWorld.apply({part.getMaxX() * sx, part.getMinY() * sy}),
        toWorld.apply({part.getMaxX() * sx, part.getMaxY() * sy}),
        toWorld.apply({part.getMinX() * sx, part.getMaxY() * sy}),
    };
    return engine::boundsOfCorners(corners);
}
