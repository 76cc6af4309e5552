#pragma once
// UTF-8 text as UTF-16 code units, the unit in which label glyphs are counted.

#include <string>

#include "engine/base/RecyclingPool.h"

namespace engine {

// Each malformed byte (bad lead, missing continuation, overlong form, encoded
// surrogate, beyond U+10FFFF) becomes one U+FFFD; letters beyond the BMP
// become a surrogate pair.
std::u16string utf8ToUtf16(const std::string& text);
// The same into `out`, reusing its storage.
void utf8ToUtf16(const std::string& text, std::u16string& out);
// Units in recycled memory, for labels made and dropped in play.
using Utf16Units = std::basic_string<char16_t, std::char_traits<char16_t>, RecyclingAllocator<char16_t>>;
void utf8ToUtf16(const std::string& text, Utf16Units& out);

inline bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace engine
