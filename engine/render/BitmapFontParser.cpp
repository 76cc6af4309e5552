// The BMFont text format: one record per line, a tag and key=value fields,
// text values in double quotes. Only what layout needs is read; a field that
// is missing, not an integer, or out of range is damage.

#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "engine/render/BitmapFont.h"

namespace engine {
namespace {

constexpr long MAX_METRIC = 65535;   // coordinates, sizes and offsets of a sane font
constexpr long MAX_CODE = 0x10FFFF;  // glyph ids are code points
// Page ids run from 0 to 63, which bounds pagePaths_, as it is sized from the highest id.
constexpr long MAX_PAGES = 64;

// One line split into its tag and fields. The transparent comparator std::less<> lets find() take
// a string_view without building a string.
struct Record {
    std::string tag;
    std::map<std::string, std::string, std::less<>> fields;

    // Gives the field as a number only if from_chars consumes the whole text and the value lies
    // between minimum and maximum, both included. "12" gives 12, while "12px", "1.5", "+3" and an
    // empty text give nothing. A missing field gives nothing too, so a caller that must tell the
    // two apart also asks has().
    std::optional<long> integer(std::string_view key, long minimum, long maximum) const {
        auto found = fields.find(key);
        if (found == fields.end()) {
            return std::nullopt;
        }
        const std::string& text = found->second;
        long value = 0;
        auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (problem != std::errc() || end != text.data() + text.size() || value < minimum ||
            value > maximum) {
            return std::nullopt;
        }
        return value;
    }
    bool has(std::string_view key) const { return fields.find(key) != fields.end(); }
};

// Splits a line in one pass, with i moving only forward. For page id=0 file="a b.png" the tag is
// page, id becomes 0 and file becomes a b.png, its space kept by the quotes. A key given twice
// keeps its last value.
Record readRecord(std::string_view line) {
    Record record;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
    };
    skipBlanks();
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t')
        ++i;
    record.tag = std::string(line.substr(start, i - start));
    while (i < line.size()) {
        skipBlanks();
        start = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            ++i;
        std::string key(line.substr(start, i - start));
        // Also taken after trailing blanks, with an empty key at the end of the line. The loop
        // still advances: a bare word stops at a blank, which the next round skips.
        if (i >= line.size() || line[i] != '=') {
            continue;  // a bare word carries nothing we read
        }
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as its value.
            size_t stop = close == std::string_view::npos ? line.size() : close;
            value = std::string(line.substr(i + 1, stop - i - 1));
            i = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                ++i;
            value = std::string(line.substr(start, i - start));
        }
        // A nameless field such as =5 is dropped only here, after its value has been consumed, so
        // that scanning goes on behind it.
        if (!key.empty()) {
            record.fields[key] = value;
        }
    }
    return record;
}

// Keeps the slash so that a file name can be appended directly: fonts/a.fnt gives fonts/, and
// a.fnt gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string describeLine(size_t number) {
    return "line " + std::to_string(number) + ": ";
}

}  // namespace

// Fills a local font line by line and moves it to out only after the last check, which is what
// leaves out untouched on failure. Counts and page references are checked after the loop, so
// records may come in any order. Lines with other tags are skipped.
bool BitmapFont::parse(const std::string& text, const std::string& fntPath, BitmapFont& out,
                       std::string& error) {
    if (text.compare(0, 3, "BMF") == 0) {
        error = "binary BMFont files are not supported";
        return false;
    }
    BitmapFont font;
    bool haveCommon = false;
    std::optional<long> declaredChars;
    std::optional<long> declaredKernings;
    long charLines = 0;
    long kerningLines = 0;
    std::map<long, std::string> pageFiles;

    size_t lineNumber = 0;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find('\n', position);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + position, end - position);
        // Steps past the newline. For a last line without one this is size() + 1, which ends the
        // loop.
        position = end + 1;
        ++lineNumber;
        // With CRLF line ends the '\r' would stick to the last value, and a field such as amount=3
        // at the end of a line would fail integer().
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos) {
            error = describeLine(lineNumber) + "binary bytes";
            return false;
        }
        const Record record = readRecord(line);
        if (record.tag == "common") {
            auto lineHeight = record.integer("lineHeight", 1, MAX_METRIC);
            auto base = record.integer("base", -MAX_METRIC, MAX_METRIC);
            auto scaleW = record.integer("scaleW", 0, MAX_METRIC);
            auto scaleH = record.integer("scaleH", 0, MAX_METRIC);
            // Only lineHeight is required. The others may be absent, but one that is present must
            // be valid, hence the has() tests; an absent base then takes the line height and an
            // absent scale 0.
            if (!lineHeight || (record.has("base") && !base) || (record.has("scaleW") && !scaleW) ||
                (record.has("scaleH") && !scaleH)) {
                error = describeLine(lineNumber) + "bad 'common' metrics";
                return false;
            }
            font.lineHeight_ = static_cast<float>(*lineHeight);
            font.base_ = static_cast<float>(base.value_or(*lineHeight));
            font.pageSize_ =
                Size(static_cast<float>(scaleW.value_or(0)), static_cast<float>(scaleH.value_or(0)));
            haveCommon = true;
        } else if (record.tag == "page") {
            auto id = record.integer("id", 0, MAX_PAGES - 1);
            auto file = record.fields.find("file");
            if (!id || file == record.fields.end() || file->second.empty()) {
                error = describeLine(lineNumber) + "bad 'page' record";
                return false;
            }
            // A repeated id replaces the earlier file name. The map is ordered, so its last key is
            // the highest page id.
            pageFiles[*id] = file->second;
        } else if (record.tag == "chars") {
            // Ids start at 0, so there can be one more glyph than the highest code point.
            declaredChars = record.integer("count", 0, MAX_CODE + 1);
        } else if (record.tag == "char") {
            auto id = record.integer("id", 0, MAX_CODE);
            auto x = record.integer("x", 0, MAX_METRIC);
            auto y = record.integer("y", 0, MAX_METRIC);
            auto width = record.integer("width", 0, MAX_METRIC);
            auto height = record.integer("height", 0, MAX_METRIC);
            auto xOffset = record.integer("xoffset", -MAX_METRIC, MAX_METRIC);
            auto yOffset = record.integer("yoffset", -MAX_METRIC, MAX_METRIC);
            auto xAdvance = record.integer("xadvance", -MAX_METRIC, MAX_METRIC);
            // An absent page means page 0; one that is present but bad stays empty and fails the
            // test below.
            auto page =
                record.has("page") ? record.integer("page", 0, MAX_PAGES - 1) : std::optional<long>(0);
            if (!id || !x || !y || !width || !height || !xOffset || !yOffset || !xAdvance || !page) {
                error = describeLine(lineNumber) + "bad 'char' record";
                return false;
            }
            BitmapFontGlyph glyph;
            glyph.id = static_cast<uint32_t>(*id);
            glyph.rect = Rect(static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*width),
                              static_cast<float>(*height));
            glyph.xOffset = static_cast<float>(*xOffset);
            glyph.yOffset = static_cast<float>(*yOffset);
            glyph.xAdvance = static_cast<float>(*xAdvance);
            glyph.page = static_cast<int>(*page);
            font.glyphs_[glyph.id] = glyph;
            // Counts records, not distinct glyphs: a repeated id replaces the earlier glyph but
            // still counts towards the declared number.
            ++charLines;
        } else if (record.tag == "kernings") {
            declaredKernings = record.integer("count", 0, 1L << 24);
        } else if (record.tag == "kerning") {
            auto first = record.integer("first", 0, MAX_CODE);
            auto second = record.integer("second", 0, MAX_CODE);
            auto amount = record.integer("amount", -MAX_METRIC, MAX_METRIC);
            if (!first || !second || !amount) {
                error = describeLine(lineNumber) + "bad 'kerning' record";
                return false;
            }
            // First goes in the high half and second in the low, so the pair (1, 2) becomes
            // 0x100000002. getKerning() must build the same key.
            font.kernings_[(static_cast<uint64_t>(*first) << 32) | static_cast<uint64_t>(*second)] =
                static_cast<float>(*amount);
            ++kerningLines;
        }
    }

    if (!haveCommon) {
        error = "no 'common' record";
        return false;
    }
    // A count that does not match the records is how a cut-off file shows.
    if (declaredChars && *declaredChars != charLines) {
        error = "'chars count' says " + std::to_string(*declaredChars) + " but " + std::to_string(charLines) +
                " glyphs follow";
        return false;
    }
    if (declaredKernings && *declaredKernings != kerningLines) {
        error = "'kernings count' says " + std::to_string(*declaredKernings) + " but " +
                std::to_string(kerningLines) + " pairs follow";
        return false;
    }
    if (!pageFiles.empty()) {
        // Sized by the highest id, not by the number of pages: ids 0 and 2 give three entries,
        // with the middle one left empty.
        font.pagePaths_.resize(static_cast<size_t>(pageFiles.rbegin()->first) + 1);
    }
    for (const auto& [id, file] : pageFiles) {
        // front() is valid because the page branch refuses an empty file name. With fonts/a.fnt,
        // a.png becomes fonts/a.png.
        font.pagePaths_[id] = file.front() == '/' ? file : folderOf(fntPath) + file;
    }
    for (const auto& [id, glyph] : font.glyphs_) {
        // A glyph without area, such as a space, may name a page without a picture, since nothing
        // is cut from it.
        bool drawn = glyph.rect.size.width > 0 && glyph.rect.size.height > 0;
        // getPagePath() is empty both for an id past the end and for a gap between pages, so one
        // test covers both.
        if (drawn && font.getPagePath(glyph.page).empty()) {
            error = "glyph " + std::to_string(id) + " is on page " + std::to_string(glyph.page) +
                    ", which has no picture";
            return false;
        }
    }
    out = std::move(font);
    return true;
}

}  // namespace engine
