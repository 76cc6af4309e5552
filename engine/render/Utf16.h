#pragma once
// UTF-8 text as UTF-16 code units, the unit in which label glyphs are counted.

#include <string>
#include <string_view>

#include "engine/base/RecyclingPool.h"

namespace engine {

// Each malformed byte (bad lead, missing continuation, overlong form, encoded
// surrogate, beyond U+10FFFF) becomes one U+FFFD; letters beyond the BMP
// become a surrogate pair.
std::u16string utf8ToUtf16(std::string_view text);
// The same into `out`, reusing its storage.
void utf8ToUtf16(std::string_view text, std::u16string& out);
// Units in recycled memory, for labels made and dropped in play.
using Utf16Units = RecycledBasicString<char16_t>;
void utf8ToUtf16(std::string_view text, Utf16Units& out);

inline bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace engine
