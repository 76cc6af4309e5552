#pragma once
// Reads the frames of a sprite-sheet property list. Understood layouts:
// the numeric keys x, y, width, height, offsetX, offsetY, originalWidth,
// originalHeight (format 0); the brace texts "frame", "offset", "rotated",
// "sourceSize" (formats 1 and 2); "textureRect", "spriteOffset",
// "textureRotated", "spriteSourceSize" (format 3). The texture is the
// metadata's "textureFileName" (else "realTextureFileName", else the sheet's
// own name with ".png"), relative to the sheet's folder.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {

struct SpriteSheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

struct SpriteSheet {
    std::string texturePath;
    std::vector<SpriteSheetFrame> frames;

    // All or nothing: any damaged frame fails the whole sheet, with `error` saying which and why.
    static bool parse(const ValueMap& root, const std::string& sheetPath, SpriteSheet& out,
                      std::string& error);
};

}  // namespace engine
