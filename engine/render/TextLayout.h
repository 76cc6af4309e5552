#pragma once
// Line breaking of a label's UTF-16 units: explicit breaks at "\n", word wrap
// at blanks when a wrap width is set, and a hard break inside a word longer
// than the line. Every unit keeps its index; a blank where a line was wrapped
// stays at the end of that line and does not count in its width.

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

struct TextLayoutUnit {
    float advance = 0;
    float kerningBefore = 0;  // with the previous unit, applied only on the same line
    bool lineBreak = false;
    bool blank = false;
};

struct TextLayout {
    std::vector<float> penX;   // per unit: x of its origin within its line
    std::vector<size_t> line;  // per unit: the line it is on
    std::vector<float> lineWidths;

    size_t lineCount() const { return lineWidths.size(); }
    float widestLine() const;

    // wrapWidth <= 0: no wrapping. An empty text has no line.
    static TextLayout compute(std::span<const TextLayoutUnit> units, float wrapWidth);
    // The same into `out`, whose buffers are reused (a label laid out again allocates nothing).
    static void computeInto(std::span<const TextLayoutUnit> units, float wrapWidth, TextLayout& out);
};

}  // namespace engine
