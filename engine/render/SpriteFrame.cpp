/*
 * Both ways of creating a frame meet in the longer create, and init stores the values as given,
 * without checking path, rectangle or sizes.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& texturePath, const Rect& rect) {
    // With no offset and equal sizes, Sprite::getPictureRect puts the picture at (0, 0).
    return create(texturePath, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& texturePath, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texturePath, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(const std::string& texturePath, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    texturePath_ = texturePath;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

}  // namespace engine
