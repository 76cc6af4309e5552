/*
 * Turns ranges of code points into glyph bitmaps in an atlas and metrics in a font record. All
 * glyphs are rendered and copied first, because they are packed by height, which is known only
 * after rendering. Packing then fills in each record's page and position, and the records are
 * sorted by id before kerning pairs are gathered from them. The first face is required and sets
 * the line metrics; the others are optional.
 */
#include "FontGenerator.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace fontgen {
namespace {

// Never called for a null face, since unique_ptr skips its deleter then, so faces that failed to
// open can stay in the list as null.
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// Closes the library on every way out of generate, and does nothing if it never started.
struct LibraryHolder {
    FT_Library library = nullptr;
    ~LibraryHolder() {
        if (library)
            FT_Done_FreeType(library);
    }
};

// FreeType gives these lengths in 64ths of a pixel: 1000 is 15.625 pixels and becomes 16.
int roundedPixels(FT_Pos value26_6) {
    return static_cast<int>(std::lround(value26_6 / 64.0));
}

// Coverage holds one byte per pixel, with rows set end to end without padding.
struct Rendered {
    GlyphRecord record;
    std::vector<uint8_t> coverage;
};

}  // namespace

FontGenerator::FontGenerator(std::vector<std::string> facePaths, int pixelSize)
    : facePaths_(std::move(facePaths)), pixelSize_(pixelSize) {}

// Returns false if FreeType or the first face fails to start, or a glyph finds no room. A code
// point that cannot be drawn is no failure: it is added to `missing` and the run goes on. Glyphs,
// pairs and missing codes are appended to what the caller passes in.
bool FontGenerator::generate(const std::vector<CodeRange>& ranges, GlyphAtlas& atlas, GeneratedFont& font,
                             std::vector<uint32_t>& missing) {
    // Declared before the faces so that it is destroyed after them; FT_Done_FreeType would
    // otherwise free faces that their own deleters still release.
    LibraryHolder holder;
    if (FT_Init_FreeType(&holder.library) != 0) {
        std::fprintf(stderr, "fontgen: FreeType does not start\n");
        return false;
    }
    std::vector<FacePtr> faces;
    for (const std::string& path : facePaths_) {
        FT_Face face = nullptr;
        if (FT_New_Face(holder.library, path.c_str(), 0, &face) != 0) {
            std::fprintf(stderr, "fontgen: cannot open %s\n", path.c_str());
            // The null entry holds the place, so that each range's faceIndex still points at the
            // right path.
            faces.emplace_back(nullptr);
            continue;
        }
        // A width of 0 tells FreeType to use the height for both.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize_));
        faces.emplace_back(face);
    }
    if (faces.empty() || !faces[0]) {
        return false;
    }
    FT_Face primary = faces[0].get();
    font.size = pixelSize_;
    font.lineHeight = roundedPixels(primary->size->metrics.height);
    font.base = roundedPixels(primary->size->metrics.ascender);

    std::vector<Rendered> rendered;
    for (const CodeRange& range : ranges) {
        for (uint32_t code = range.first; code <= range.last; ++code) {
            // The preferred face first, then the others in order.
            std::vector<int> order{range.faceIndex};
            // With three faces and faceIndex 1, the order is 1, 0, 2.
            for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
                if (i != range.faceIndex)
                    order.push_back(i);
            }
            FT_Face chosen = nullptr;
            for (int index : order) {
                // Glyph index 0 means the face lacks the character; accepting it would draw the
                // face's substitute box. Faces that did not open or lie past the end of the list
                // are passed over.
                if (index < static_cast<int>(faces.size()) && faces[index] &&
                    FT_Get_Char_Index(faces[index].get(), code) != 0) {
                    chosen = faces[index].get();
                    break;
                }
            }
            if (!chosen || FT_Load_Char(chosen, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
                missing.push_back(code);
                continue;
            }
            // The slot belongs to the face and is overwritten by its next load, so metrics and
            // pixels are copied out here.
            FT_GlyphSlot slot = chosen->glyph;
            Rendered glyph;
            glyph.record.id = code;
            glyph.record.width = static_cast<int>(slot->bitmap.width);
            glyph.record.height = static_cast<int>(slot->bitmap.rows);
            glyph.record.xoffset = slot->bitmap_left;
            // FreeType measures up from the baseline, while the record counts down from the top of
            // the line: with base 30 and a bitmap top of 22, the glyph starts 8 pixels down.
            glyph.record.yoffset = font.base - slot->bitmap_top;
            glyph.record.xadvance = roundedPixels(slot->advance.x);
            glyph.coverage.resize(static_cast<size_t>(glyph.record.width) * glyph.record.height);
            // Copied row by row because the pitch, the step between bitmap rows, can be larger
            // than the width.
            for (int row = 0; row < glyph.record.height; ++row) {
                std::copy_n(slot->bitmap.buffer + static_cast<ptrdiff_t>(row) * slot->bitmap.pitch,
                            glyph.record.width,
                            glyph.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.record.width);
            }
            rendered.push_back(std::move(glyph));
        }
    }

    // Tall glyphs first packs the shelves tighter.
    std::vector<size_t> packingOrder(rendered.size());
    for (size_t i = 0; i < rendered.size(); ++i)
        packingOrder[i] = i;
    // Sorts indices and leaves the glyphs in place. Being stable, it keeps glyphs of equal height
    // in input order, so the same input packs the same way.
    std::stable_sort(packingOrder.begin(), packingOrder.end(), [&](size_t a, size_t b) {
        return rendered[a].record.height > rendered[b].record.height;
    });
    for (size_t index : packingOrder) {
        Rendered& glyph = rendered[index];
        // A glyph without pixels, such as a space, takes no room in the atlas but keeps its record
        // for the advance.
        if (glyph.record.width == 0 || glyph.record.height == 0) {
            glyph.record.width = 0;
            glyph.record.height = 0;
            continue;
        }
        AtlasSlot slot;
        // Stops the whole run. Glyphs placed before this one are already in the atlas, but no
        // records have been added to the font yet.
        if (!atlas.place(glyph.record.width, glyph.record.height, slot)) {
            std::fprintf(stderr, "fontgen: glyph U+%04X does not fit a page\n", glyph.record.id);
            return false;
        }
        atlas.blit(slot, glyph.coverage.data(), glyph.record.width, glyph.record.height, glyph.record.width);
        glyph.record.page = slot.page;
        glyph.record.x = slot.x;
        glyph.record.y = slot.y;
    }
    for (const Rendered& glyph : rendered) {
        font.glyphs.push_back(glyph.record);
    }
    std::sort(font.glyphs.begin(), font.glyphs.end(),
              [](const GlyphRecord& a, const GlyphRecord& b) { return a.id < b.id; });

    // Pairs from the primary face's kerning table, among the glyphs that face draws.
    if (FT_HAS_KERNING(primary)) {
        // Tries every ordered pair, as the kerning of A then V is separate from V then A. The work
        // grows with the square of the glyph count: 200 glyphs make 40,000 pairs.
        for (const GlyphRecord& left : font.glyphs) {
            FT_UInt leftIndex = FT_Get_Char_Index(primary, left.id);
            if (leftIndex == 0)
                continue;
            for (const GlyphRecord& right : font.glyphs) {
                FT_UInt rightIndex = FT_Get_Char_Index(primary, right.id);
                if (rightIndex == 0)
                    continue;
                FT_Vector delta{};
                if (FT_Get_Kerning(primary, leftIndex, rightIndex, FT_KERNING_DEFAULT, &delta) != 0)
                    continue;
                int amount = roundedPixels(delta.x);
                // Pairs that round to no shift are left out, as they would not change the spacing.
                if (amount != 0) {
                    font.kernings.push_back({left.id, right.id, amount});
                }
            }
        }
    }
    return true;
}

}  // namespace fontgen
