#pragma once
// Reading UTF-8 text, one code point at a time. Labels (which count UTF-16
// units) and the host bridge (whose Java strings are UTF-16) both read texts
// through here, so a broken text shows on screen exactly as the host gets it.
//
// A broken sequence becomes U+FFFD by the practice of the Unicode Standard
// and the WHATWG Encoding Standard: one replacement for each maximal subpart,
// the longest start of a well-formed sequence before the byte that breaks it.
// So a cut "\xE3\x81" is one U+FFFD, while an overlong "\xC0\xAF", an encoded
// surrogate "\xED\xA0\x80" or a byte of F5 to FF is one U+FFFD per byte: none
// of them ever starts a well-formed sequence. The byte that broke a sequence
// is read again as the start of the next one.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The code point starting at `at` (which must be inside `text`), moving `at`
// past the bytes it took: U+FFFD for a broken sequence.
char32_t decodeUtf8(std::string_view text, std::size_t& at);

// Appends one code point as UTF-16 units: a surrogate pair beyond the BMP.
template <typename Units>
void appendUtf16(Units& units, char32_t code) {
    if (code >= 0x10000) {
        code -= 0x10000;
        units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
        units.push_back(static_cast<char16_t>(code));
    }
}

// The UTF-16 units of a UTF-8 text into `units` (any string or vector of
// char16_t), reusing its storage.
template <typename Units>
void utf8ToUtf16(std::string_view text, Units& units) {
    units.clear();
    units.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        appendUtf16(units, decodeUtf8(text, at));
    }
}

inline std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string units;
    utf8ToUtf16(text, units);
    return units;
}

}  // namespace engine
