/*
 * Writes the font as lines of text in the order info, common, pages, chars and, if there are any,
 * kernings, taking the metrics as they stand in the generated font.
 */
#include "BMFontWriter.h"

#include <fstream>

namespace fontgen {

// The page files must be in atlas page order, since a glyph refers to its page by number. Returns
// false when the file cannot be opened.
bool writeBMFontText(const std::string& path, const std::string& faceName, const GeneratedFont& font,
                     int pageWidth, int pageHeight, const std::vector<std::string>& pageFiles) {
    // Binary mode keeps line ends as a bare newline on every platform, and an existing file is
    // replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out << "info face=\"" << faceName << "\" size=" << font.size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n";
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base << " scaleW=" << pageWidth
        << " scaleH=" << pageHeight << " pages=" << pageFiles.size() << " packed=0\n";
    // The id is the index in the list, the same number the char lines give as page.
    for (size_t i = 0; i < pageFiles.size(); ++i) {
        out << "page id=" << i << " file=\"" << pageFiles[i] << "\"\n";
    }
    out << "chars count=" << font.glyphs.size() << "\n";
    for (const GlyphRecord& g : font.glyphs) {
        out << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.width
            << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
            << " xadvance=" << g.xadvance << " page=" << g.page << " chnl=15\n";
    }
    // A font without pairs gets no kernings block at all, not one with a count of 0.
    if (!font.kernings.empty()) {
        out << "kernings count=" << font.kernings.size() << "\n";
        for (const KerningRecord& k : font.kernings) {
            out << "kerning first=" << k.first << " second=" << k.second << " amount=" << k.amount << "\n";
        }
    }
    return static_cast<bool>(out);
}

}  // namespace fontgen
