#pragma once
// UTF-16 code units, the unit in which label glyphs are counted (decoded
// from UTF-8 by engine/base/Utf8.h: utf8ToUtf16).

#include "engine/base/Utf8.h"

namespace engine {

inline bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace engine
