#pragma once
// A bitmap font read from a BMFont text description: line metrics, glyph
// rectangles on the page pictures, and kerning pairs. A damaged description
// gives an empty font (no glyphs, line height 0): its labels show nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct BitmapFontGlyph {
    uint32_t id = 0;
    Rect rect;  // on the page picture, y down from its top
    float xOffset = 0;
    float yOffset = 0;  // from the line's top to the glyph's top
    float xAdvance = 0;
    int page = 0;
};

class BitmapFont {
public:
    // False with `error` naming the first damage found; `out` is left untouched then.
    // Page file names are taken relative to the folder of `fntPath`.
    static bool parse(const std::string& text, const std::string& fntPath, BitmapFont& out,
                      std::string& error);

    bool isEmpty() const { return glyphs_.empty(); }
    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    const Size& getPageSize() const { return pageSize_; }
    const std::vector<std::string>& getPagePaths() const { return pagePaths_; }
    // The picture a glyph is cut from; empty for a glyph on no page.
    const std::string& getPagePath(int page) const;
    size_t getGlyphCount() const { return glyphs_.size(); }
    // Null when the font has no glyph for the code point.
    const BitmapFontGlyph* findGlyph(uint32_t id) const;
    // Extra advance between two letters; 0 for pairs without an entry.
    float getKerning(uint32_t first, uint32_t second) const;

private:
    float lineHeight_ = 0;
    float base_ = 0;
    Size pageSize_;
    std::vector<std::string> pagePaths_;
    std::unordered_map<uint32_t, BitmapFontGlyph> glyphs_;
    std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace engine
