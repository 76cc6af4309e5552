/*
 * Decodes UTF-8 into UTF-16 through one template that serves both output types. Malformed input
 * does not stop it: a byte that does not begin a valid sequence becomes one U+FFFD, and decoding
 * resumes at the next byte.
 */
#include "engine/render/Utf16.h"

#include <cstdint>

namespace engine {

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string units;
    utf8ToUtf16(text, units);
    return units;
}

namespace {
template <typename Units>
void convert(std::string_view text, Units& units) {
    units.clear();
    // Enough for the whole result: no sequence yields more units than it has bytes, and four bytes
    // give two units.
    units.reserve(text.size());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<uint8_t>(text[i]);
        int length = 0;
        uint32_t code = 0;
        uint32_t minimum = 0;
        if (lead < 0x80) {
            units.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            minimum = 0x10000;
        }
        // Length is still 0 for a stray continuation byte or a lead that is never valid, such as
        // 0xC0 or 0xFF. The size test must come before the loop reads ahead.
        bool valid = length > 0 && i + length <= size;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                code = (code << 6) | (next & 0x3F);
            }
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past the Unicode
        // range (F4 90 80 80 gives 0x110000) and encoded surrogates.
        if (valid && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
            valid = false;
        }
        if (!valid) {
            units.push_back(u'\uFFFD');
            // Skips one byte, not the claimed length, so E2 82 41 gives two U+FFFD and still keeps
            // the "A".
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 becomes 0xF600 here, whose upper bits 0x3D and lower bits 0x200 give the
            // pair D83D DE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
}
}  // namespace

void utf8ToUtf16(std::string_view text, std::u16string& out) {
    convert(text, out);
}

void utf8ToUtf16(std::string_view text, Utf16Units& out) {
    convert(text, out);
}

}  // namespace engine
