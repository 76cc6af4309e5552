#include "engine/base/Utf8.h"

#include <cstdint>

namespace engine {

char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    // Which bytes may follow the lead (Unicode's table of well-formed
    // sequences): narrowing the second byte's range is what rules out
    // overlong forms, surrogates and values above U+10FFFF before they are
    // read, so they break at their first byte.
    std::size_t following = 0;
    char32_t code = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return REPLACEMENT_CHARACTER;  // a continuation byte, C0, C1 or F5 to FF
    }
    for (std::size_t k = 0; k < following; ++k) {
        if (at >= text.size()) {
            return REPLACEMENT_CHARACTER;
        }
        const auto next = static_cast<uint8_t>(text[at]);
        if (next < low || next > high) {
            return REPLACEMENT_CHARACTER;
        }
        code = (code << 6) | (next & 0x3F);
        ++at;
        low = 0x80;
        high = 0xBF;
    }
    return code;
}

}  // namespace engine
