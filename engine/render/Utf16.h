#pragma once
// UTF-8 text as UTF-16 code units, the unit in which label glyphs are counted.

#include <string>

namespace engine {

// Each malformed byte (bad lead, missing continuation, overlong form, encoded
// surrogate, beyond U+10FFFF) becomes one U+FFFD; letters beyond the BMP
// become a surrogate pair.
std::u16string utf8ToUtf16(const std::string& text);
// The same into `out`, reusing its storage.
void utf8ToUtf16(const std::string& text, std::u16string& out);

inline bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace engine
