/*
 * Saturating sums for counts held as double, int64_t or int, plus the conversions between those
 * counts and the decimal text in UserDefault. The readers take the saved text as a view and pass
 * it, terminated, to strtod or strtoll. addToSavedCount chains the integer read, the saturating
 * sum and the write back.
 */
#include "core/CountArithmetic.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

double addCounts(double a, double b) {
    if (std::isnan(a))
        a = 0;
    if (std::isnan(b))
        b = 0;
    const double sum = a + b;
    return sum > COUNT_CEILING ? COUNT_CEILING : sum;
}

int64_t addCounts(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Operands of opposite sign cannot overflow, so on overflow both share the sign of b, and it
    // alone tells which limit was passed: max + 1 stays at max, min + -1 stays at min.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

int addClampedInt(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}

int64_t countToInt64(double x) {
    if (std::isnan(x))
        return 0;
    // Both limits are tested before the cast, because converting a double outside the 64-bit range
    // is undefined behaviour. 2^63 itself is already one past the largest int64_t, hence >=.
    if (x >= COUNT_CEILING)
        return std::numeric_limits<int64_t>::max();
    if (x <= -COUNT_CEILING)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

std::string sixDecimalText(double value) {
    std::string text;
    writeSixDecimalText(value, text);
    return text;
}

void writeSixDecimalText(double value, std::string& text) {
    const long double wide = value;
    // Every count below the ceiling fits; a larger double (thousands of
    // digits) is sized by a first pass.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%Lf", wide);
    // snprintf returns the length without the terminator, so a result equal to the buffer size
    // means the text was cut.
    if (length >= 0 && static_cast<size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<size_t>(length));
        return;
    }
    text.resize(static_cast<size_t>(std::snprintf(nullptr, 0, "%Lf", wide)));
    std::snprintf(text.data(), text.size() + 1, "%Lf", wide);
}

namespace {

// Hands `text` to `parse` as a terminated string: in a buffer on the stack for
// any count's text, so that the tick's reads copy nothing to the heap.
template <typename Parse>
auto parseTerminated(std::string_view text, Parse parse) {
    char buffer[128];
    // A string_view need not end in a null, which strtod and strtoll rely on; the strict
    // comparison keeps one byte for it, so 127 characters still fit.
    if (text.size() < sizeof buffer) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return parse(static_cast<const char*>(buffer));
    }
    const std::string copy(text);
    return parse(copy.c_str());
}

}  // namespace

double readCountDouble(engine::UserDefault& store, const char* key) {
    const std::string_view text = store.getStringViewForKey(key, "0");
    const double value =
        parseTerminated(text, [](const char* digits) { return std::strtod(digits, nullptr); });
    if (std::isnan(value)) {
        engine::logWarn("saved \"%s\" holds \"%.*s\", not a number; read as 0", key,
                        static_cast<int>(text.size()), text.data());
        return 0;
    }
    // Both an "inf" text and one too large for a double, such as "1e999", arrive here and are held
    // at the ceiling without a log line.
    if (std::isinf(value)) {
        return value > 0 ? COUNT_CEILING : -COUNT_CEILING;
    }
    return value;
}

int64_t readCountInt64(engine::UserDefault& store, const char* key) {
    // strtoll holds an out-of-range text at the limits, which is what we want.
    return parseTerminated(store.getStringViewForKey(key, "0"), [](const char* digits) {
        errno = 0;
        return static_cast<int64_t>(std::strtoll(digits, nullptr, 10));
    });
}

int64_t addToSavedCount(engine::UserDefault& store, const char* key, int64_t amount) {
    // With "12.750000" saved and an amount of 5, the read gives 12 and the text becomes "17".
    const int64_t sum = addCounts(readCountInt64(store, key), amount);
    store.setStringForKey(key, std::to_string(sum));
    return sum;
}
