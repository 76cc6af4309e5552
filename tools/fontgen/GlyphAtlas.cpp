/*
 * Glyph rectangles are packed left to right on horizontal shelves, and a full page leads to a new
 * one. Callers reserve a slot with place, then fill it with blit. Once all glyphs are in,
 * writePages crops the pages to one shared height and saves them as PNGs. Packing continues on the
 * last page only, so gaps left on earlier shelves or pages are not reused.
 */
#include "GlyphAtlas.h"

#include <cstdio>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fontgen {

GlyphAtlas::GlyphAtlas(int pageWidth, int pageHeight, int spacing)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), spacing_(spacing) {}

// The returned reference points into pages_ and is invalidated when a later page is added.
GlyphAtlas::Page& GlyphAtlas::newPage() {
    Page page;
    page.alpha.assign(static_cast<size_t>(pageWidth_) * pageHeight_, 0);
    page.shelfY = spacing_;
    page.cursorX = spacing_;
    pages_.push_back(std::move(page));
    return pages_.back();
}

bool GlyphAtlas::place(int width, int height, AtlasSlot& slot) {
    // Spacing is needed on both sides. Refusing here, before any state changes, guarantees that
    // the glyph fits on a fresh page.
    if (width + 2 * spacing_ > pageWidth_ || height + 2 * spacing_ > pageHeight_) {
        return false;
    }
    if (pages_.empty()) {
        newPage();
    }
    Page* page = &pages_.back();
    // With 1024-pixel pages and spacing 2, glyphs 100 wide start at 2, 104, up to 920; the
    // eleventh would start at 1022, so it opens a new shelf.
    if (page->cursorX + width + spacing_ > pageWidth_) {
        page->shelfY += page->shelfHeight + spacing_;
        page->shelfHeight = 0;
        page->cursorX = spacing_;
    }
    // Checked after the wrap, since a new shelf may start too low, and also for a glyph taller
    // than the rest of its shelf.
    if (page->shelfY + height + spacing_ > pageHeight_) {
        page = &newPage();
    }
    slot.page = pageCount() - 1;
    slot.x = page->cursorX;
    slot.y = page->shelfY;
    page->cursorX += width + spacing_;
    if (height > page->shelfHeight) {
        page->shelfHeight = height;
    }
    if (page->shelfY + height > page->usedHeight) {
        page->usedHeight = page->shelfY + height;
    }
    return true;
}

// No bounds are checked: the slot must come from place with at least this width and height.
void GlyphAtlas::blit(const AtlasSlot& slot, const uint8_t* coverage, int width, int height, int pitch) {
    Page& page = pages_[slot.page];
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            page.alpha[static_cast<size_t>(slot.y + row) * pageWidth_ + slot.x + column] =
                coverage[static_cast<size_t>(row) * pitch + column];
        }
    }
}

int GlyphAtlas::usedPageHeight() const {
    int used = 1;
    for (const Page& page : pages_) {
        if (page.usedHeight + spacing_ > used) {
            used = page.usedHeight + spacing_;
        }
    }
    // A deepest glyph edge at 300 with spacing 2 needs 302 rows, giving 512. The result is capped
    // at the page height, and is 1 without pages.
    int height = 1;
    while (height < used) {
        height *= 2;
    }
    return height < pageHeight_ ? height : pageHeight_;
}

bool GlyphAtlas::writePages(const std::string& directory, const std::string& stem,
                            std::vector<std::string>& names) const {
    const int height = usedPageHeight();
    stbi_write_png_compression_level = 9;
    for (int i = 0; i < pageCount(); ++i) {
        // White everywhere, the shape in alpha: a label's colour multiplies the glyphs.
        std::vector<uint8_t> pixels(static_cast<size_t>(pageWidth_) * height * 2);
        // Rows are stored top to bottom at full page width, so stopping early just crops the
        // unused bottom.
        for (size_t p = 0; p < static_cast<size_t>(pageWidth_) * height; ++p) {
            pixels[2 * p] = 255;
            pixels[2 * p + 1] = pages_[i].alpha[p];
        }
        std::string name = pageCount() == 1 ? stem + ".png" : stem + "_" + std::to_string(i) + ".png";
        std::string path = directory + "/" + name;
        if (!stbi_write_png(path.c_str(), pageWidth_, height, 2, pixels.data(), pageWidth_ * 2)) {
            std::fprintf(stderr, "fontgen: cannot write %s\n", path.c_str());
            return false;
        }
        // Added only after a successful write, so after a failure names still lists the pages
        // already saved.
        names.push_back(name);
    }
    return true;
}

}  // namespace fontgen
