// The texts of every number the player sees, and the one label factory.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/Common.h"
#include "common/ReplacementFont.h"
#include "core/CountArithmetic.h"
#include "core/GameManager.h"
#include "engine/base/InternedName.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Label.h"

namespace {

// "1234567" -> "1,234,567" appended to `text`: the leading group as it
// stands, every further group of three keeps its zeros.
void appendGroupedDigits(std::string_view digits, std::string& text) {
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits.substr(0, lead));
    for (size_t i = lead; i < digits.size(); i += 3) {
        text += ',';
        text.append(digits.substr(i, 3));
    }
}

// The long form's blank before its unit. A unit text of the settings table
// that starts with its own blank (" claps", so that short counts read
// "999 claps") gets no second one. The blank is written even when the unit is
// empty: the header's rate text is laid out with it.
void appendBlankAndUnit(std::string_view unit, std::string& text) {
    if (unit.empty() || unit.front() != ' ') {
        text += ' ';
    }
    text.append(unit);
}

const char* const MYRIAD_NAMES[] = {"",   "万",     "億",     "兆",     "京",       "垓",
                                    "𥝱", "穣",     "溝",     "澗",     "正",       "載",
                                    "極", "恒河沙", "阿僧祇", "那由他", "不可思議", "無量大数"};

}  // namespace

std::string Common::numberFormat(int64_t n, const std::string& unit) {
    std::string text;
    writeNumberFormat(n, unit, text);
    return text;
}

void Common::writeNumberFormat(int64_t n, std::string_view unit, std::string& text) {
    char digits[24];
    const std::string_view written(
        digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
    text.clear();
    if (n < 1000) {
        text.append(written);
        text.append(unit);
    } else {
        appendGroupedDigits(written, text);
        appendBlankAndUnit(unit, text);
    }
}

std::string Common::numberFormatDouble(long double x, const std::string& unit) {
    // A rate that is not a finite number (from a damaged table or save) shows
    // as nothing or as the largest count, never as "inf", which has no digits
    // to group.
    if (std::isnan(x)) {
        x = 0;
    } else if (!std::isfinite(x)) {
        x = x > 0 ? COUNT_CEILING : -COUNT_CEILING;
    }
    // Sized by a first pass: a long double may have thousands of digits.
    std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, "%.1Lf", x)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.1Lf", x);
    // Truncated toward zero below 1000 exactly when x itself is below 1000
    // (not a number included), so no conversion of a huge x is needed.
    if (!(x >= 1000.0L)) {
        return text + unit;
    }
    // Rounded once, as text, so that a fraction rounding up carries into the
    // integer part (1234.96 -> 1,235.0).
    const size_t point = std::min(text.find('.'), text.size());
    std::string grouped;
    appendGroupedDigits(std::string_view(text).substr(0, point), grouped);
    grouped.append(text, point);
    appendBlankAndUnit(unit, grouped);
    return grouped;
}

std::string Common::numberFormatMeisu(int64_t n, const std::string& unit) {
    if (n < 10000) {
        return std::to_string(n) + unit;
    }
    int divisions = 0;
    while (n >= 10000) {
        n /= 10000;
        ++divisions;
    }
    return std::to_string(n) + MYRIAD_NAMES[divisions] + unit;
}

engine::Label* Common::createWithFont(std::string_view text, std::string_view fontFile, int size) {
    if (GameManager::getInstance()->fontMode != 1) {
        return engine::Label::createWithTTF(text, engine::internedName(fontFile), static_cast<float>(size));
    }
    // Every label of the game comes through here: the replacement font's
    // paths are kept, and the pair is looked for anew each time, as a
    // download may have just completed it.
    static ReplacementFont replacement;
    const std::string& font = replacement.isPresent(engine::FileUtils::getInstance().getWritablePath())
                                  ? replacement.fontPath()
                                  : engine::internedName(fontFile);
    engine::Label* label =
        engine::Label::createWithBMFont(font, text, engine::TextHAlignment::LEFT, 0, engine::Vec2());
    label->setColor(engine::Color3B::BLACK);
    label->setScale(static_cast<float>(size) / BITMAP_FONT_SIZE);
    return label;
}

int Common::getLineHeight(float size) {
    if (GameManager::getInstance()->fontMode != 1) {
        return static_cast<int>(1.3f * size);
    }
    // Single precision throughout: it gives 90 for some sizes and 91 for
    // others, and the laid-out dialogs depend on exactly that.
    const float scale = static_cast<float>(BITMAP_FONT_SIZE) / size;
    const float lineHeight = (scale * 1.3f) * size;
    return static_cast<int>(lineHeight);
}
