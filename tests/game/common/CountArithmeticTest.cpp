/*
 * Checks the arithmetic that keeps counts within range, first on plain numbers and then through
 * the saved texts. Sums and conversions stop at a limit instead of wrapping, and a value that is
 * no number counts as zero. The store tests follow the same rules from text to number and back,
 * including damaged, missing and oversized entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "CommonFixture.h"
#include "core/CountArithmetic.h"

TEST(CountArithmetic, SumsStopAtTheLargestCount) {
    EXPECT_EQ(addCounts(1.5, 2.25), 3.75);
    EXPECT_EQ(addCounts(COUNT_CEILING, 1e6), COUNT_CEILING);
    // The true sum, 1.8e19, is above the ceiling of 2^63, about 9.22e18.
    EXPECT_EQ(addCounts(9e18, 9e18), COUNT_CEILING);
    // NaN counts as 0 here; plain addition would turn the whole sum into NaN and lose the 5.
    EXPECT_EQ(addCounts(std::nan(""), 5.0), 5.0);

    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(addCounts(int64_t{40}, int64_t{2}), 42);
    // Signed overflow is undefined in C++, so the limit has to be found without relying on a
    // wrapped sum.
    EXPECT_EQ(addCounts(max - 1, int64_t{5}), max);
    EXPECT_EQ(addCounts(std::numeric_limits<int64_t>::min(), int64_t{-1}),
              std::numeric_limits<int64_t>::min());
}

TEST(CountArithmetic, IntSumsStopAtTheIntLimits) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    EXPECT_EQ(addClampedInt(40, 2), 42);
    EXPECT_EQ(addClampedInt(max, 1), max);
    EXPECT_EQ(addClampedInt(min, -1), min);
    EXPECT_EQ(addClampedInt(min, 1), min + 1);
}

TEST(CountArithmetic, ConversionsNeverLeaveTheRange) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(countToInt64(1234.99), 1234);
    // The ceiling is 2^63, one more than an int64 can hold, so even this valid count needs
    // clamping before the cast.
    EXPECT_EQ(countToInt64(COUNT_CEILING), max);
    EXPECT_EQ(countToInt64(1e30), max);
    EXPECT_EQ(countToInt64(-1e30), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(countToInt64(std::nan("")), 0);
    EXPECT_EQ(sixDecimalText(0.0), "0.000000");
    EXPECT_EQ(sixDecimalText(COUNT_CEILING), "9223372036854775808.000000");
}

// The count tick writes each text over the last one's storage: a shorter text
// leaves nothing of the longer one behind, and a double far past the count
// range still gets all its digits.
TEST(CountArithmetic, SixDecimalTextWrittenOverAnotherIsExact) {
    std::string text = "stale text longer than any count's text so far";
    // Long and short texts alternate, so each short one is written where a longer one stood; 1e300
    // followed by 0.0 is the widest drop.
    const double values[] = {COUNT_CEILING, 0.0, 987654321.5, -2.25, 1e300, 0.0};
    for (const double value : values) {
        writeSixDecimalText(value, text);
        // 1e300 prints as 301 digits, a point and six decimals. With the terminator that is 309
        // characters, which fits.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%Lf", static_cast<long double>(value));
        EXPECT_EQ(text, expected) << value;
    }
    EXPECT_EQ(sixDecimalText(1e300).size(), 301u + 7u);
}

TEST_F(CommonTest, SavedCountsReadSafelyFromDamagedText) {
    setText("current_count", "1234.567890");
    EXPECT_DOUBLE_EQ(readCountDouble(store(), "current_count"), 1234.56789);
    EXPECT_EQ(readCountInt64(store(), "current_count"), 1234);
    setText("current_count", "nan");
    EXPECT_EQ(readCountDouble(store(), "current_count"), 0);
    setText("current_count", "inf");
    // Infinity is brought down to the ceiling, whereas the finite 1e300 further down is returned
    // as it is. A double read can therefore exceed the ceiling, while the int64 read stops at its
    // own limit.
    EXPECT_EQ(readCountDouble(store(), "current_count"), COUNT_CEILING);
    setText("current_count", "99999999999999999999999");
    EXPECT_EQ(readCountInt64(store(), "current_count"), std::numeric_limits<int64_t>::max());
    setText("current_count", "junk");
    EXPECT_EQ(readCountDouble(store(), "current_count"), 0);
    EXPECT_EQ(readCountInt64(store(), "current_count"), 0);
    setText("current_count", " +42.5");
    EXPECT_EQ(readCountDouble(store(), "current_count"), 42.5) << "read as the standard conversion reads";
    EXPECT_EQ(readCountInt64(store(), "current_count"), 42);
    setText("current_count", sixDecimalText(1e300));
    EXPECT_EQ(readCountDouble(store(), "current_count"), 1e300) << "a text of hundreds of digits";
    EXPECT_EQ(readCountInt64(store(), "current_count"), std::numeric_limits<int64_t>::max());
    // A missing key reads like junk text: 0 in both forms.
    store().deleteValueForKey("current_count");
    EXPECT_EQ(readCountInt64(store(), "current_count"), 0);
    EXPECT_EQ(readCountDouble(store(), "current_count"), 0);
}

// The tap and the tutorial's bonus add whole units to a saved count: the sum
// goes back as integer text whatever form the text had, and holds at the
// 64-bit limit.
TEST_F(CommonTest, AddedCountsAreSavedAsIntegerText) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* stored;  // nullptr: never written
        int64_t amount;
        const char* saved;
        int64_t returned;
    };
    // The stored fraction is dropped: 1234.567890 plus 300 gives 1534. Junk and a missing key
    // start from 0, and a negative count is added to as it stands, so -5 plus 3 is -2.
    const Case cases[] = {
        {"41", 1, "42", 42},
        {"1234.567890", 300, "1534", 1534},
        {nullptr, 300, "300", 300},
        {"junk", 2, "2", 2},
        {"9223372036854775806", 5, "9223372036854775807", max},
        {"99999999999999999999999", 1, "9223372036854775807", max},
        {"-5", 3, "-2", -2},
    };
    for (const Case& c : cases) {
        if (c.stored == nullptr) {
            // The previous row left its sum under this key, so it must be deleted for the row to
            // start with nothing stored.
            store().deleteValueForKey("tap_count");
        } else {
            setText("tap_count", c.stored);
        }
        EXPECT_EQ(addToSavedCount(store(), "tap_count", c.amount), c.returned)
            << (c.stored ? c.stored : "<none>");
        EXPECT_EQ(text("tap_count"), c.saved) << (c.stored ? c.stored : "<none>");
    }
}
