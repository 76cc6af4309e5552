/*
 * Answers lookups from the tables parse() filled, with a neutral value for a missing entry.
 */
#include "engine/render/BitmapFont.h"

namespace engine {

const std::string& BitmapFont::getPagePath(int page) const {
    static const std::string none;
    return page >= 0 && page < static_cast<int>(pagePaths_.size()) ? pagePaths_[page] : none;
}

const BitmapFontGlyph* BitmapFont::findGlyph(uint32_t id) const {
    auto found = glyphs_.find(id);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::getKerning(uint32_t first, uint32_t second) const {
    // Same key as parse() builds, first in the high 32 bits, so order matters: (65, 86) is not
    // (86, 65).
    auto found = kernings_.find((static_cast<uint64_t>(first) << 32) | second);
    return found == kernings_.end() ? 0.0f : found->second;
}

}  // namespace engine
