// fontgen: makes the game's bitmap font (BMFont text description + page PNGs).
//
//   fontgen [--latin FILE] [--kana FILE] [--size PX] [--name STEM] [--out DIR]
//
// Printable ASCII comes from the Latin face, katakana from the kana face; a
// missing kana face only drops the katakana (with a note).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BMFontWriter.h"
#include "FontGenerator.h"
#include "GlyphAtlas.h"

namespace {

// With this spacing on both sides, the largest glyph a page accepts is 1020 by 1020 pixels.
constexpr int PAGE_WIDTH = 1024;
constexpr int PAGE_HEIGHT = 1024;
constexpr int GLYPH_SPACING = 2;

struct Options {
    std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string kana = "/usr/share/fonts/truetype/sawarabi-gothic/sawarabi-gothic-medium.ttf";
    int size = 70;
    std::string name = "zorval65";
    std::string out = "assets/fonts";
};

// Overwrites only the options given, so the rest keep their defaults; when one is repeated, the
// last value wins.
bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Each option takes a value, so a lone last argument, such as a single "--help", fails
        // here and leads to the usage text.
        if (i + 1 >= argc) {
            return false;
        }
        std::string value = argv[++i];
        if (arg == "--latin") {
            options.latin = value;
        } else if (arg == "--kana") {
            options.kana = value;
        } else if (arg == "--size") {
            options.size = std::atoi(value.c_str());
        } else if (arg == "--name") {
            options.name = value;
        } else if (arg == "--out") {
            options.out = value;
        } else {
            return false;
        }
    }
    // atoi yields 0 for text that does not start with a number, so "--size big" is rejected here
    // along with zero, negative and oversized values.
    return options.size > 0 && options.size <= 512;
}

}  // namespace

// Exit status 2 means bad arguments and 1 means that generating or writing failed. Messages go to
// stderr, the final summary to stdout.
int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: fontgen [--latin FILE] [--kana FILE] [--size PX] [--name STEM] [--out DIR]\n");
        return 2;
    }
    std::vector<std::string> faces{options.latin};
    // The last number of a range matches the position of its face in faces: 0 for Latin, 1 for
    // kana. Keep both lists in step when adding a face.
    std::vector<fontgen::CodeRange> ranges{{0x20, 0x7E, 0}};
    if (std::filesystem::exists(options.kana)) {
        faces.push_back(options.kana);
        ranges.push_back({0x30A0, 0x30FF, 1});
    } else {
        std::fprintf(stderr, "fontgen: no kana face at %s; katakana left out\n", options.kana.c_str());
    }

    fontgen::GlyphAtlas atlas(PAGE_WIDTH, PAGE_HEIGHT, GLYPH_SPACING);
    fontgen::GeneratedFont font;
    std::vector<uint32_t> missing;
    if (!fontgen::FontGenerator(faces, options.size).generate(ranges, atlas, font, missing)) {
        return 1;
    }
    // Missing glyphs are only reported; the font is still written without them.
    for (uint32_t code : missing) {
        std::fprintf(stderr, "fontgen: no glyph for U+%04X\n", code);
    }
    // Must come before the writes below, which open files but do not create directories. Missing
    // parents are made too, and an existing directory is fine.
    std::filesystem::create_directories(options.out);
    std::vector<std::string> pageFiles;
    // Has to follow generate, which receives the atlas, and precede the description, which needs
    // the page file names collected here.
    if (!atlas.writePages(options.out, options.name, pageFiles)) {
        return 1;
    }
    std::string fntPath = options.out + "/" + options.name + ".fnt";
    // The atlas is unchanged since writePages, so usedPageHeight gives the same height that the
    // PNGs were written with.
    if (!fontgen::writeBMFontText(fntPath, options.name, font, PAGE_WIDTH, atlas.usedPageHeight(),
                                  pageFiles)) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", fntPath.c_str());
        return 1;
    }
    std::printf("fontgen: %zu glyphs, %zu kerning pairs, %d page(s) of %dx%d, line height %d, base %d\n",
                font.glyphs.size(), font.kernings.size(), atlas.pageCount(), PAGE_WIDTH,
                atlas.usedPageHeight(), font.lineHeight, font.base);
    return 0;
}
