#pragma once
// Renders code points with FreeType into a glyph atlas and collects the
// metrics a BMFont description needs.

#include <cstdint>
#include <string>
#include <vector>

#include "GlyphAtlas.h"

namespace fontgen {

struct GlyphRecord {
    uint32_t id = 0;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
};

struct KerningRecord {
    uint32_t first = 0;
    uint32_t second = 0;
    int amount = 0;
};

struct GeneratedFont {
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    std::vector<GlyphRecord> glyphs;  // by id
    std::vector<KerningRecord> kernings;
};

struct CodeRange {
    uint32_t first;
    uint32_t last;
    int faceIndex;  // which of the faces draws it (others are tried when it lacks a glyph)
};

class FontGenerator {
public:
    // The first face sets the line height and baseline; later faces only add glyphs.
    FontGenerator(std::vector<std::string> facePaths, int pixelSize);

    bool generate(const std::vector<CodeRange>& ranges, GlyphAtlas& atlas, GeneratedFont& font,
                  std::vector<uint32_t>& missing);

private:
    std::vector<std::string> facePaths_;
    int pixelSize_;
};

}  // namespace fontgen
