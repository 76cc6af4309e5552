#pragma once
// What a typed read makes of a stored value. A value of the type its setter
// writes reads as it is; a value held in another SQLite type (a save written
// by another tool or by hand: 'true' or '1' for a bool, 5000 for a count
// text, '2.75' for a double) reads as written whenever it converts without
// loss. Nothing comes back only for a value that cannot be read as that type
// at all (junk text, a fraction for an int, a blob), so the caller can tell it
// from a key that was never written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/StoredValue.h"

namespace engine {

// An integer or integral number (integer, real or decimal text) other than 0
// is true; a text 'true' or 'false' (any case) is itself.
std::optional<bool> readAsBool(const StoredValue& value);
// An integer, or a real or decimal text whose value is integral; values past
// the 64-bit range are held at its limits, as a 32-bit read holds an integer.
std::optional<int64_t> readAsInteger(const StoredValue& value);
// A real, an integer, or a finite decimal text.
std::optional<double> readAsReal(const StoredValue& value);
// A text as it is; a number as the decimal text it reads back from (an
// integer's digits, a real's shortest fixed-point form), written into
// `scratch`, whose capacity is reused.
std::optional<std::string_view> readAsText(const StoredValue& value, std::string& scratch);

}  // namespace engine
