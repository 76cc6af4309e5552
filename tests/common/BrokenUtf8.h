#pragma once
// UTF-8 texts with broken sequences and the UTF-16 units they read as: one
// U+FFFD for each maximal subpart (the longest start of a well-formed
// sequence), the breaking byte read again. Shared by the tests of the decoder,
// of labels and of the host bridge, which must all read them alike.

#include <cstddef>
#include <string>
#include <vector>

namespace test_common {

struct BrokenUtf8Case {
    const char* name;
    std::string bytes;
    std::u16string units;
};

inline const std::vector<BrokenUtf8Case>& brokenUtf8Cases() {
    static const std::vector<BrokenUtf8Case> cases = {
        {"cut three-byte sequence", "\xE3\x81", u"\uFFFD"},
        {"cut three-byte sequence before a letter",
         "\xE3\x81"
         "A",
         u"\uFFFDA"},
        {"cut four-byte sequence", "\xF0\x9F\x98", u"\uFFFD"},
        {"cut two-byte sequence", "b\xC3", u"b\uFFFD"},
        {"lead followed by a letter",
         "\xE3"
         "A\x81",
         u"\uFFFDA\uFFFD"},
        {"overlong two bytes", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong C1 lead", "\xC1\xBF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"overlong four bytes", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"high surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"low surrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"F5 lead", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"FE and FF",
         "a\xFE\xFF"
         "b",
         u"a\uFFFD\uFFFDb"},
        {"lone continuation", "\x80", u"\uFFFD"},
        {"continuations after a sequence", "\xC3\xA9\xBF\x80", u"\u00E9\uFFFD\uFFFD"},
        // The example of the Unicode Standard's chapter on conformance.
        {"mixed", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
        // The edges just inside the well-formed ranges.
        {"U+D7FF and U+E000", "\xED\x9F\xBF\xEE\x80\x80", u"\uD7FF\uE000"},
        {"U+0800 and U+10000", "\xE0\xA0\x80\xF0\x90\x80\x80", u"\u0800\U00010000"},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    return cases;
}

// One code point as UTF-8, written out independently of the decoder.
inline void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    static constexpr unsigned char LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(LEADS[following] | (code >> (6 * following)));
    for (int k = following - 1; k >= 0; --k) {
        out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
    }
}

// Well-formed UTF-16 units as UTF-8, as a host that got them would write them back.
inline std::string utf16ToUtf8(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size()) {
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        appendUtf8(out, code);
    }
    return out;
}

}  // namespace test_common
