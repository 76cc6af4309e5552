#pragma once
// UTF-8 text as UTF-16 code units, the unit in which label glyphs are counted
// (decoded by engine/base/Utf8.h: utf8ToUtf16).

#include "engine/base/RecyclingPool.h"
#include "engine/base/Utf8.h"

namespace engine {

// Units in recycled memory, for labels made and dropped in play.
using Utf16Units = RecycledBasicString<char16_t>;

inline bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace engine
