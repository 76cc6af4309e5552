/*
 * Reads a stored integer, real, text or blob as the type a caller asks for, giving nothing when
 * the value has no such reading. Text is trimmed and parsed with from_chars, which ignores the
 * locale, and must be consumed to its last character. Integer reads fall back on the decimal
 * parser for text that is not plain digits, and bool reads fall back on integer reads, so a change
 * to either parser reaches those callers too.
 */
#include "engine/storage/StoredValueConversion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

using Kind = StoredValue::Kind;

std::string_view trimmed(std::string_view text) {
    const char* const blanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// from_chars takes no leading '+', which hand-written numbers may carry.
std::string_view withoutPlus(std::string_view text) {
    // "+-5" keeps its plus and so fails to parse; stripped, it would read as -5. A lone "+" is
    // kept as well and fails the same way.
    return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

// The whole text as a finite decimal number; "inf", "nan" and hexadecimal
// are not decimal text.
std::optional<double> parseDecimal(std::string_view text) {
    text = withoutPlus(trimmed(text));
    double parsed = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The end check refuses trailing characters: "12abc" stops after 12, and "0x10" stops after
    // the 0.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<int64_t> integralReal(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) {
        return std::nullopt;
    }
    // 2^63 is the first double past the range; every double below it converts.
    constexpr double LIMIT = 9223372036854775808.0;
    // Casting a double outside the int64_t range is undefined, so both limits are tested before
    // the cast. -2^63 itself fits, hence the strict comparison on the low side.
    if (value >= LIMIT) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -LIMIT) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// Digits are parsed as an integer first because a double is exact only up to 2^53:
// "9007199254740993" would come back ending in 992.
std::optional<int64_t> integerText(std::string_view text) {
    const std::string_view digits = withoutPlus(trimmed(text));
    int64_t parsed = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (!digits.empty() && end == digits.data() + digits.size()) {
        if (ec == std::errc()) {
            return parsed;
        }
        // On overflow from_chars still moves past all the digits, so "99999999999999999999" gets
        // here and is held at the maximum.
        if (ec == std::errc::result_out_of_range) {
            return digits[0] == '-' ? std::numeric_limits<int64_t>::min()
                                    : std::numeric_limits<int64_t>::max();
        }
    }
    // Six-decimal text ("12.000000") and the like.
    const std::optional<double> decimal = parseDecimal(text);
    return decimal ? integralReal(*decimal) : std::nullopt;
}

// Only `text` is folded, and only A to Z, so `word` must be given in lower case.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<bool> readAsBool(const StoredValue& value) {
    if (value.getKind() == Kind::Text) {
        const std::string_view word = trimmed(value.text());
        if (equalsIgnoringCase(word, "true")) {
            return true;
        }
        if (equalsIgnoringCase(word, "false")) {
            return false;
        }
    }
    // Other text has to be integral: "0.0" is false and "2" is true, but "0.5" gives nothing.
    const std::optional<int64_t> number = readAsInteger(value);
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

std::optional<int64_t> readAsInteger(const StoredValue& value) {
    switch (value.getKind()) {
        case Kind::Integer:
            return value.integer();
        case Kind::Real:
            return integralReal(value.real());
        case Kind::Text:
            return integerText(value.text());
        case Kind::Blob:
            break;
    }
    return std::nullopt;
}

std::optional<double> readAsReal(const StoredValue& value) {
    switch (value.getKind()) {
        case Kind::Integer:
            return static_cast<double>(value.integer());
        case Kind::Real:
            return value.real();
        case Kind::Text:
            return parseDecimal(value.text());
        case Kind::Blob:
            break;
    }
    return std::nullopt;
}

// For a number the view returned points into `scratch` and holds only until that string is next
// changed; for a text `scratch` is left untouched.
std::optional<std::string_view> readAsText(const StoredValue& value, std::string& scratch) {
    // The longest fixed-point form of a double (1.8e308) has 309 digits.
    char buffer[400];
    std::to_chars_result written{buffer, std::errc()};
    switch (value.getKind()) {
        case Kind::Text:
            return std::string_view(value.text());
        case Kind::Integer:
            written = std::to_chars(buffer, buffer + sizeof buffer, value.integer());
            break;
        case Kind::Real:
            // Fixed point, not "1e+20": the game's count reads take the leading
            // digits of a text as its integer part.
            written = std::to_chars(buffer, buffer + sizeof buffer, value.real(), std::chars_format::fixed);
            break;
        case Kind::Blob:
            return std::nullopt;
    }
    if (written.ec != std::errc()) {
        return std::nullopt;
    }
    // to_chars writes no terminating zero, so `written.ptr` marks where the text ends.
    scratch.assign(buffer, written.ptr);
    return std::string_view(scratch);
}

}  // namespace engine
