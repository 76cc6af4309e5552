#pragma once
// Shelf packing of glyph bitmaps onto fixed-width pages of grey+alpha pixels.

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

struct AtlasSlot {
    int page = 0;
    int x = 0;
    int y = 0;
};

class GlyphAtlas {
public:
    GlyphAtlas(int pageWidth, int pageHeight, int spacing);

    // Reserves a width x height area; false when the glyph is wider or taller than a page.
    bool place(int width, int height, AtlasSlot& slot);
    // Copies an 8-bit coverage bitmap (rows of `pitch` bytes) into a reserved slot.
    void blit(const AtlasSlot& slot, const uint8_t* coverage, int width, int height, int pitch);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The common page height: the smallest power of two holding every page's glyphs.
    int usedPageHeight() const;
    // Writes page i as "<stem>.png" (one page) or "<stem>_<i>.png"; the returned names are the files written.
    bool writePages(const std::string& directory, const std::string& stem,
                    std::vector<std::string>& names) const;

private:
    struct Page {
        std::vector<uint8_t> alpha;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        int usedHeight = 0;
    };
    Page& newPage();

    int pageWidth_;
    int pageHeight_;
    int spacing_;
    std::vector<Page> pages_;
};

}  // namespace fontgen
