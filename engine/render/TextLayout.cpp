/*
 * Splits text units into lines and gives each unit a pen position. computeInto sizes the outputs,
 * cuts the text at explicit breaks and hands each stretch to one LineBuilder, which adds a width
 * to the shared layout whenever a line closes. A unit's line number is the count of widths closed
 * before it, so lines must be closed in text order.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

class LineBuilder {
public:
    LineBuilder(std::span<const TextLayoutUnit> units, float wrapWidth, TextLayout& out)
        : units_(units), wrap_(wrapWidth), out_(out) {}

    // An empty range still closes one line of width 0, which is how two breaks in a row keep the
    // blank line between them.
    void layoutHardLine(size_t begin, size_t end) {
        lineStart_ = begin;
        x_ = 0;
        xAfterContent_ = 0;
        size_t i = begin;
        while (i < end) {
            if (units_[i].blank) {
                place(i);
                ++i;
                continue;
            }
            size_t wordEnd = i;
            float wordWidth = 0;
            while (wordEnd < end && !units_[wordEnd].blank) {
                wordWidth += units_[wordEnd].advance + (wordEnd > i ? units_[wordEnd].kerningBefore : 0);
                ++wordEnd;
            }
            const float kerning = i > lineStart_ ? units_[i].kerningBefore : 0;
            // The whole word is measured before any of it is placed. With wrap 50, advances of 10
            // and no kerning, "abc def" stands at x 40 after the blank; 40 + 30 exceeds 50, so the
            // line closes with width 30 and "d" starts the next at 0.
            if (wrapping() && i > lineStart_ && x_ + kerning + wordWidth > wrap_) {
                closeLine(xAfterContent_);
                lineStart_ = i;
            }
            for (size_t k = i; k < wordEnd; ++k) {
                // A line's first unit is placed even if it is wider than the wrap width; otherwise
                // an empty line would be closed before it.
                if (wrapping() && k > lineStart_ &&
                    x_ + units_[k].kerningBefore + units_[k].advance > wrap_) {
                    closeLine(x_);
                    lineStart_ = k;
                }
                place(k);
                xAfterContent_ = x_;
            }
            i = wordEnd;
        }
        // An explicit line end keeps its trailing blanks in the width.
        closeLine(x_);
    }

private:
    bool wrapping() const { return wrap_ > 0; }

    void place(size_t i) {
        if (i > lineStart_) {
            x_ += units_[i].kerningBefore;
        }
        out_.penX[i] = x_;
        out_.line[i] = out_.lineWidths.size();
        x_ += units_[i].advance;
    }

    void closeLine(float width) {
        // Negative kerning or advances can pull the pen below 0; a width cannot follow it there.
        out_.lineWidths.push_back(std::max(width, 0.0f));
        x_ = 0;
        xAfterContent_ = 0;
    }

    std::span<const TextLayoutUnit> units_;
    float wrap_;
    TextLayout& out_;
    size_t lineStart_ = 0;
    float x_ = 0;
    float xAfterContent_ = 0;
};

}  // namespace

float TextLayout::widestLine() const {
    float widest = 0;
    for (float width : lineWidths) {
        widest = std::max(widest, width);
    }
    return widest;
}

TextLayout TextLayout::compute(std::span<const TextLayoutUnit> units, float wrapWidth) {
    TextLayout layout;
    computeInto(units, wrapWidth, layout);
    return layout;
}

void TextLayout::computeInto(std::span<const TextLayoutUnit> units, float wrapWidth, TextLayout& layout) {
    layout.penX.assign(units.size(), 0);
    layout.line.assign(units.size(), 0);
    layout.lineWidths.clear();
    if (units.empty()) {
        return;
    }
    LineBuilder builder(units, wrapWidth, layout);
    size_t begin = 0;
    // Runs one past the last unit so that the text after the final break is laid out too; a text
    // ending in a break thus gets an empty last line.
    for (size_t i = 0; i <= units.size(); ++i) {
        if (i == units.size() || units[i].lineBreak) {
            builder.layoutHardLine(begin, i);
            if (i < units.size()) {
                // The break unit belongs to the line it ends and keeps pen x 0, since it is never
                // placed.
                layout.line[i] = layout.lineWidths.size() - 1;
            }
            begin = i + 1;
        }
    }
}

}  // namespace engine
