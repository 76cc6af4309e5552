/*
 * Turns brace texts into points, sizes and rectangles. Each parse function runs one BraceReader
 * over the text from left to right, and its chained tests stop at the first mismatch. Values are
 * read into locals and reach the caller's object once the whole text has fitted, so a failed parse
 * leaves that object unchanged.
 */
#include "engine/render/GeometryText.h"

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Holds a reference to the text, which must outlive the reader. position_ never passes the end of
// the text.
class BraceReader {
public:
    explicit BraceReader(const std::string& text) : text_(text) {}

    bool expect(char c) {
        skipBlanks();
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    bool number(float& out) {
        skipBlanks();
        if (position_ >= text_.size()) {
            return false;
        }
        const char* start = text_.c_str() + position_;
        char* end = nullptr;
        double value = std::strtod(start, &end);
        // strtod also takes "inf", "nan" and hex forms; only plain decimals are meant here.
        if (end == start || !std::isfinite(value) || std::fabs(value) > 1e9) {
            return false;
        }
        // The finite test already stops inf and nan; this scan is what stops hex, since 0x10 would
        // read as 16. An exponent passes, so 1e3 gives 1000.
        for (const char* c = start; c < end; ++c) {
            if (*c == 'x' || *c == 'X' || *c == 'n' || *c == 'N' || *c == 'i' || *c == 'I') {
                return false;
            }
        }
        position_ += static_cast<size_t>(end - start);
        out = static_cast<float>(value);
        return true;
    }

    // `first` may already be written when a later step fails.
    bool pair(float& first, float& second) {
        return expect('{') && number(first) && expect(',') && number(second) && expect('}');
    }

    bool atEnd() {
        skipBlanks();
        return position_ == text_.size();
    }

private:
    void skipBlanks() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) {
            ++position_;
        }
    }

    const std::string& text_;
    size_t position_ = 0;
};

}  // namespace

bool parsePointText(const std::string& text, Vec2& out) {
    BraceReader reader(text);
    float x = 0;
    float y = 0;
    if (!reader.pair(x, y) || !reader.atEnd()) {
        return false;
    }
    out = Vec2(x, y);
    return true;
}

bool parseSizeText(const std::string& text, Size& out) {
    BraceReader reader(text);
    float w = 0;
    float h = 0;
    // Negative sizes are refused here, while parsePointText accepts negative coordinates.
    if (!reader.pair(w, h) || !reader.atEnd() || w < 0 || h < 0) {
        return false;
    }
    out = Size(w, h);
    return true;
}

bool parseRectText(const std::string& text, Rect& out) {
    BraceReader reader(text);
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    // For {{2,3},{10,20}} the outer braces and the middle comma are taken here, and the two pairs
    // give the origin 2, 3 and the size 10, 20.
    if (!reader.expect('{') || !reader.pair(x, y) || !reader.expect(',') || !reader.pair(w, h) ||
        !reader.expect('}') || !reader.atEnd() || w < 0 || h < 0) {
        return false;
    }
    out = Rect(x, y, w, h);
    return true;
}

}  // namespace engine
