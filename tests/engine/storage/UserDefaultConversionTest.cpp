// Values held in another SQLite type than the one their setter writes, as
// saves written by other tools or by hand hold them: every value that
// converts without loss reads as written; only what cannot be read at all
// gives the default, with one log line for the key.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/engine/files/LogCapture.h"
#include "tests/engine/storage/StoreFixture.h"

using testing_support::DirectConnection;
using testing_support::LogCapture;
using testing_support::StoreFixture;

namespace {

using UserDefaultConversion = StoreFixture;

// The order of the names sets the number that the trace of the first test prints: "read as type 3"
// is a Float read, as Bool is 0.
enum class Read { Bool, Int, Int64, Float, Double, String };

// The read as text, with one of two defaults that no case reads as a value,
// so that a read giving its default shows it.
std::string readAs(Read read, const char* key, bool secondDefault) {
    engine::UserDefault& store = *engine::UserDefault::getInstance();
    char buffer[64];
    switch (read) {
        case Read::Bool:
            // A bool has no spare value to mark a default, so only a pair of calls tells the two
            // apart: a stored value gives the same text under both defaults, while a default gives
            // "false" and then "true".
            return store.getBoolForKey(key, secondDefault) ? "true" : "false";
        case Read::Int:
            return std::to_string(store.getIntegerForKey(key, secondDefault ? 77 : -77));
        case Read::Int64:
            return std::to_string(store.getInteger64ForKey(key, secondDefault ? 77 : -77));
        case Read::Float:
            // Nine significant digits tell any two floats apart, which is why the text '0.1' is
            // expected as 0.100000001 and not as 0.1.
            std::snprintf(buffer, sizeof buffer, "%.9g",
                          store.getFloatForKey(key, secondDefault ? 7.5f : -7.5f));
            return buffer;
        case Read::Double:
            // Seventeen digits tell any two doubles apart, so a value that is off in its last bit
            // shows as another text.
            std::snprintf(buffer, sizeof buffer, "%.17g",
                          store.getDoubleForKey(key, secondDefault ? 7.5 : -7.5));
            return buffer;
        case Read::String:
            return store.getStringForKey(key, secondDefault ? "<second>" : "<first>");
    }
    // Each enumerator returns inside the switch; only a value outside the enumeration would come
    // here.
    return "";
}

struct Case {
    // Pasted unquoted into the INSERT, so the literal itself picks the SQLite type: '1' is a text,
    // 1 an integer, 1.0 a real and x'01' a blob.
    const char* stored;  // an SQL literal
    Read read;
    const char* expected;  // nullptr: the value cannot be read; the default is given
};

// Every shape a save may hold a value in, for each typed read.
const Case CASES[] = {
    // Bools: integers, words, digits and integral numbers.
    {"'true'", Read::Bool, "true"},
    {"'false'", Read::Bool, "false"},
    {"'TRUE'", Read::Bool, "true"},
    {"' False '", Read::Bool, "false"},
    {"'1'", Read::Bool, "true"},
    {"'0'", Read::Bool, "false"},
    {"'2'", Read::Bool, "true"},
    {"'1.000000'", Read::Bool, "true"},
    {"1", Read::Bool, "true"},
    {"0", Read::Bool, "false"},
    {"1.0", Read::Bool, "true"},
    {"0.0", Read::Bool, "false"},
    {"'yes'", Read::Bool, nullptr},
    {"'truex'", Read::Bool, nullptr},
    {"''", Read::Bool, nullptr},
    {"'0.5'", Read::Bool, nullptr},
    {"0.5", Read::Bool, nullptr},
    {"x'01'", Read::Bool, nullptr},
    // Ints: integer and decimal text, integral reals; held at the limits.
    {"'12'", Read::Int, "12"},
    {"' -3 '", Read::Int, "-3"},
    {"'+5'", Read::Int, "5"},
    {"'12.000000'", Read::Int, "12"},
    {"'1e3'", Read::Int, "1000"},
    {"12.0", Read::Int, "12"},
    {"3", Read::Int, "3"},
    {"-4", Read::Int, "-4"},
    {"'99999999999'", Read::Int, "2147483647"},
    {"1e10", Read::Int, "2147483647"},
    {"'-99999999999999999999999'", Read::Int, "-2147483648"},
    {"'12.5'", Read::Int, nullptr},
    {"2.5", Read::Int, nullptr},
    {"'12abc'", Read::Int, nullptr},
    {"'0x10'", Read::Int, nullptr},
    {"'true'", Read::Int, nullptr},
    {"'nan'", Read::Int, nullptr},
    {"'inf'", Read::Int, nullptr},
    {"''", Read::Int, nullptr},
    {"x'00'", Read::Int, nullptr},
    {"'4102444800'", Read::Int64, "4102444800"},
    {"4102444800.0", Read::Int64, "4102444800"},
    {"'9223372036854775807'", Read::Int64, "9223372036854775807"},
    {"'99999999999999999999999'", Read::Int64, "9223372036854775807"},
    {"1e300", Read::Int64, "9223372036854775807"},
    {"'-12.000000'", Read::Int64, "-12"},
    {"'4102444800.5'", Read::Int64, nullptr},
    {"2.5", Read::Int64, nullptr},
    // Floats and doubles: reals, integers and finite decimal text.
    {"'0.1'", Read::Float, "0.100000001"},
    {"' 2 '", Read::Float, "2"},
    {"7", Read::Float, "7"},
    {"7.0", Read::Float, "7"},
    {"1e300", Read::Float, "3.40282347e+38"},
    {"'1234.5'", Read::Double, "1234.5"},
    {"'2.750000'", Read::Double, "2.75"},
    {"'1e-3'", Read::Double, "0.001"},
    {"3", Read::Double, "3"},
    {"6.0", Read::Double, "6"},
    {"'inf'", Read::Double, nullptr},
    {"'nan'", Read::Float, nullptr},
    {"'1e400'", Read::Double, nullptr},
    {"'abc'", Read::Double, nullptr},
    {"''", Read::Float, nullptr},
    {"x'00ff'", Read::Float, nullptr},
    // Strings: texts as they are, numbers as the decimal text they read back from.
    {"5000", Read::String, "5000"},
    {"-7", Read::String, "-7"},
    {"1234.5", Read::String, "1234.5"},
    {"5000.0", Read::String, "5000"},
    {"0.1", Read::String, "0.1"},
    {"1e20", Read::String, "100000000000000000000"},
    {"'1234.500000'", Read::String, "1234.500000"},
    {"''", Read::String, ""},
    {"x'00ff'", Read::String, nullptr},
};

// One key per row of CASES: the same literal stands in several rows (2.5 is read both as Int and
// as Int64), and the primary key would refuse a second row under a key made from the literal.
std::string keyOf(size_t index) {
    return "key_" + std::to_string(index);
}

TEST_F(UserDefaultConversion, ValuesInAnyShapeReadAsWrittenAndOnlyUnreadableOnesGiveTheDefault) {
    {
        // The inner block ends this connection before the first store() call opens the same file.
        DirectConnection shell(databasePath());
        // The value column has no declared type, so SQLite keeps each literal in the type it was
        // written in. With TEXT declared, the integer 1 would be stored as the text '1' and the
        // numeric cases would test nothing new.
        ASSERT_TRUE(shell.execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value)"));
        for (size_t i = 0; i < std::size(CASES); ++i) {
            ASSERT_TRUE(shell.execute("INSERT INTO kv VALUES('" + keyOf(i) + "', " + CASES[i].stored + ")"))
                << CASES[i].stored;
        }
    }
    LogCapture log;
    size_t unreadable = 0;
    // The later rounds repeat every read on the same open store, to show that a key already
    // reported stays quiet and that its result does not change.
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < std::size(CASES); ++i) {
            const Case& c = CASES[i];
            SCOPED_TRACE(std::string(c.stored) + " read as type " + std::to_string(static_cast<int>(c.read)));
            const std::string key = keyOf(i);
            // A value that cannot be read still counts as present: hasKey is true for the rows
            // without an expected text too.
            EXPECT_TRUE(store().hasKey(key.c_str()));
            if (c.expected) {
                EXPECT_EQ(readAs(c.read, key.c_str(), false), c.expected);
                EXPECT_EQ(readAs(c.read, key.c_str(), true), c.expected);
            } else {
                // The same read of an absent key supplies the expected text, so the defaults are
                // spelled out in readAs alone. These reads must log nothing, or the count after
                // the loops would be too high.
                EXPECT_EQ(readAs(c.read, key.c_str(), false), readAs(c.read, "never_written", false));
                EXPECT_EQ(readAs(c.read, key.c_str(), true), readAs(c.read, "never_written", true));
                // Counted in the first round only: an unreadable key is read six times in all,
                // twice in each of three rounds, and may add a single line.
                unreadable += round == 0 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(log.problems().size(), unreadable) << "one line per key that cannot be read, not one per read";
}

TEST_F(UserDefaultConversion, UnreadableValueIsLoggedWithItsKeyAndKeptUntilTheGameWritesOne) {
    {
        DirectConnection shell(databasePath());
        // The row flower_guest_pos0 is never read through the store; it is there to be looked up
        // in the file at the end.
        ASSERT_TRUE(
            shell.execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
                          "INSERT INTO kv VALUES('tutorial_end', 'maybe'), ('flower_guest_pos0', x'00ff'), "
                          "('guest_now', NULL), ('class01_count', '12.5');"));
    }
    LogCapture log;
    EXPECT_FALSE(store().hasKey("guest_now")) << "a NULL is no value";
    // The default is true because false is also what a NULL taken for zero would give.
    EXPECT_TRUE(store().getBoolForKey("guest_now", true));
    // An empty optional stands for an unreadable value as well as for an absent key; of these two
    // keys, only tutorial_end gets a log line.
    EXPECT_EQ(store().readBoolForKey("tutorial_end"), std::nullopt);
    EXPECT_EQ(store().readBoolForKey("never_written"), std::nullopt);
    // The text 12.5 is not rounded to 12 or 13: a fraction makes the int read fail. The second,
    // equal read must not add another line.
    EXPECT_EQ(store().getIntegerForKey("class01_count", 3), 3);
    EXPECT_EQ(store().getIntegerForKey("class01_count", 3), 3);
    const std::vector<std::string> problems = log.problems();
    // The absent key and the repeated class01_count read add no line; either one would push the
    // count past 3. The order is that of the reads, so tutorial_end comes before class01_count.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[1].find("'tutorial_end' holds a text (\"maybe\") that cannot be read as a bool"),
              std::string::npos)
        << problems[1];
    EXPECT_NE(problems[2].find("'class01_count' holds a text (\"12.5\") that cannot be read as an int"),
              std::string::npos)
        << problems[2];

    // The setter replaces the unreadable text, so the next read no longer falls back to a default.
    store().setIntegerForKey("class01_count", 13);
    EXPECT_EQ(store().getIntegerForKey("class01_count"), 13) << "a value written by the game reads as it is";
    store().flush();
    // Ends the store's hold on the file before the shell opens it.
    reopen();
    DirectConnection shell(databasePath());
    EXPECT_EQ(shell.query("SELECT typeof(value) FROM kv WHERE key='flower_guest_pos0'"), "blob")
        << "a value the game does not change stays as it was";
    // A failed read does not write its default back: the text survives a flush that saved another
    // key.
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='tutorial_end'"), "maybe");
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='class01_count'"), "13");
}

}  // namespace
