#pragma once
// Arithmetic on the big quantities of the saved state (the count, its total,
// the tap totals). They are stored as decimal text and must never wrap: a sum
// past the 64-bit range would read back negative, and a negative price would
// add count when "spent". Every sum here stops at the largest 64-bit value.

#include <cstdint>
#include <string>

namespace engine {
class UserDefault;
}

// 2^63, the first double beyond the 64-bit range: the ceiling of a count held
// as a double. Its text reads back through the text-to-64-bit conversion as
// the largest 64-bit value.
constexpr double COUNT_CEILING = 9223372036854775808.0;

// a + b, held at COUNT_CEILING; an argument that is not a number counts as 0.
double addCounts(double a, double b);
// a + b, held at the 64-bit limits instead of wrapping.
int64_t addCounts(int64_t a, int64_t b);
// a + b for the small saved counts kept as ints (members, items, throws,
// flower experience), held at the int limits instead of wrapping.
int addClampedInt(int a, int b);
// x truncated toward zero, held at the 64-bit limits (not a number gives 0).
int64_t countToInt64(double x);

// The six-decimal text the store holds ("%Lf" of the value).
std::string sixDecimalText(double value);
// The same text written over `text`, whose capacity is reused: the count tick
// formats three counts twenty times a second.
void writeSixDecimalText(double value, std::string& text);

// The saved text as a double (the standard text-to-double conversion); a text
// that is not a finite number is logged and read as 0, so a damaged value
// cannot poison every later sum.
double readCountDouble(engine::UserDefault& store, const char* key);
// The saved text as a 64-bit integer (leading digits, the fraction dropped,
// held at the 64-bit limits).
int64_t readCountInt64(engine::UserDefault& store, const char* key);
// The saved count under `key` (as readCountInt64 reads it) plus `amount`,
// written back as integer text and returned; the caller flushes. The tap and
// the tutorial's bonus count by whole units, so whatever fraction the tick
// left in the text is dropped here.
int64_t addToSavedCount(engine::UserDefault& store, const char* key, int64_t amount);
