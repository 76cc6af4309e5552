#pragma once
// One picture of a sprite sheet: where it sits in the sheet's texture, whether
// it is stored turned by 90 degrees, and the size and offset of the untrimmed
// original it stands for.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The whole rectangle is the original: no trim, no offset.
    static SpriteFrame* create(const std::string& texturePath, const Rect& rect);
    static SpriteFrame* create(const std::string& texturePath, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);

    const std::string& getTexturePath() const { return texturePath_; }
    // In the texture, as stored (a rotated frame's width and height are the original's, unturned).
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    bool init(const std::string& texturePath, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

private:
    std::string texturePath_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
