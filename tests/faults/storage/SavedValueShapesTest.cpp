// A played save written in other shapes than the game writes (bools as words
// or digit texts, ints as text or reals, counts as SQLite numbers, reals as
// text...), as other tools and hand edits leave it: every key reads as the
// game's own save does, nothing is logged as unreadable, and the game's next
// writes put its own types back into the file. One CTest entry per shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/files/LogCapture.h"
#include "tests/engine/storage/StoreFixture.h"

using testing_support::DirectConnection;
using testing_support::LogCapture;
using testing_support::StoreFixture;

namespace {

// Writes one fixed set of keys as a save in many SQL forms and checks that typed reads give the
// same results for each. The test first writes the save with the game's own literals and records
// how every key reads, then replaces the files with the shape under test and compares. Afterwards
// it sends each key through its setter and checks the types SQLite stored. A key's kind picks its
// literal, getter, setter and expected type, so a new kind needs a case in each of those switches.
enum class Kind { Bool, Int, Double, Float, Count, Text };

struct SavedKey {
    const char* key;
    Kind kind;
    // The value as the game writes it: "1"/"0", digits, a real, or the text.
    const char* value;
};

// A save past the tutorial, as the game leaves it.
const SavedKey SAVE[] = {
    {"tutorial_end", Kind::Bool, "1"},
    {"show_opening_talk", Kind::Bool, "1"},
    {"show_prologue", Kind::Bool, "1"},
    {"bgm_on", Kind::Bool, "0"},
    {"class1_release", Kind::Bool, "1"},
    {"class2_release", Kind::Bool, "0"},
    {"class01_item", Kind::Bool, "1"},
    {"guest_now", Kind::Bool, "0"},
    {"class01_count", Kind::Int, "12"},
    {"class02_count", Kind::Int, "0"},
    {"fecundity_level", Kind::Int, "3"},
    {"is_boost_key", Kind::Int, "-1"},
    {"boost_time", Kind::Int, "540"},
    {"game_start_time", Kind::Int, "4102444800"},
    {"item_count_game_money", Kind::Int, "35"},
    {"roulette_mag", Kind::Double, "1.5"},
    {"roulette_whole", Kind::Double, "2.0"},
    {"flower_guest_pos0", Kind::Float, "0.5"},
    {"flower_guest_pos1", Kind::Float, "-120.25"},
    {"current_count", Kind::Count, "1234.500000"},
    {"total_count", Kind::Count, "9000"},
    {"highest_count", Kind::Count, "5000.000000"},
    {"fecundity", Kind::Count, "6.000000"},
    {"tap_count", Kind::Count, "40"},
    {"guest_datetime_00", Kind::Text, "Jan 01,\n9:05 AM"},
    {"daily_free_roulette_date", Kind::Text, "27-01-01"},
};

// Makes an SQL string literal by doubling single quotes: it's becomes 'it''s'. Other characters,
// such as the line break in guest_datetime_00, pass through as they are.
std::string quoted(const std::string& text) {
    std::string sql = "'";
    for (const char c : text) {
        sql += c == '\'' ? "''" : std::string(1, c);
    }
    return sql + "'";
}

// True when the number has no fraction, as for "2.0" or "5000.000000", so it can be saved as an
// integer without loss.
bool integral(const char* number) {
    const double value = std::strtod(number, nullptr);
    return std::trunc(value) == value;
}

// A real literal SQLite keeps as a REAL (a "5000" would be an INTEGER).
std::string realLiteral(const char* number) {
    // Seventeen significant digits bring back the same double when read again. "12" prints as 12
    // and gets ".0" added, "1.5" stays 1.5, and a number with an exponent is already a real to
    // SQLite.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", std::strtod(number, nullptr));
    std::string text = buffer;
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// Bools and ints go in as bare digits, reals as real literals, and counts and texts in quotes: 12,
// 1.5 and '9000'. The other shapes fall back on this for the kinds they leave alone.
std::string nativeLiteral(const SavedKey& saved) {
    switch (saved.kind) {
        case Kind::Bool:
        case Kind::Int:
            return saved.value;
        case Kind::Double:
        case Kind::Float:
            return realLiteral(saved.value);
        case Kind::Count:
        case Kind::Text:
            break;
    }
    return quoted(saved.value);
}

struct Shape {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // The SQL literal the key is saved as in this shape.
    std::string (*literal)(const SavedKey&);
};

// GoogleTest finds this overload through the argument's namespace and prints the name; without it,
// it would print the raw bytes of the struct.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// Each entry after the first changes only certain kinds and keeps the rest native, so a failure
// points to one foreign form. The lambdas capture nothing, which lets them convert to the plain
// function pointer in Shape.
const Shape SHAPES[] = {
    {"game_types", nativeLiteral},
    {"bools_as_words",
     [](const SavedKey& s) {
         return s.kind == Kind::Bool ? std::string(s.value[0] == '1' ? "'true'" : "'false'")
                                     : nativeLiteral(s);
     }},
    {"bools_as_capital_words",
     [](const SavedKey& s) {
         // True is written in capitals and false with one capital letter, so one shape covers both
         // spellings.
         return s.kind == Kind::Bool ? std::string(s.value[0] == '1' ? "'TRUE'" : "'False'")
                                     : nativeLiteral(s);
     }},
    {"bools_as_digit_texts",
     [](const SavedKey& s) { return s.kind == Kind::Bool ? quoted(s.value) : nativeLiteral(s); }},
    {"bools_and_ints_as_reals",
     [](const SavedKey& s) {
         return s.kind == Kind::Bool || s.kind == Kind::Int ? realLiteral(s.value) : nativeLiteral(s);
     }},
    {"ints_as_texts",
     [](const SavedKey& s) { return s.kind == Kind::Int ? quoted(s.value) : nativeLiteral(s); }},
    {"ints_as_six_decimal_texts",
     [](const SavedKey& s) {
         // 12 becomes '12.000000' and -1 becomes '-1.000000'.
         return s.kind == Kind::Int ? quoted(std::string(s.value) + ".000000") : nativeLiteral(s);
     }},
    {"counts_as_integers_or_reals",
     [](const SavedKey& s) {
         if (s.kind != Kind::Count) {
             return nativeLiteral(s);
         }
         // "9000" is saved as 9000 and "1234.500000" as 1234.5. For "5000.000000" strtoll stops at
         // the point and gives 5000.
         return integral(s.value) ? std::to_string(std::strtoll(s.value, nullptr, 10)) : realLiteral(s.value);
     }},
    {"counts_as_reals",
     [](const SavedKey& s) { return s.kind == Kind::Count ? realLiteral(s.value) : nativeLiteral(s); }},
    {"reals_as_texts",
     [](const SavedKey& s) {
         return s.kind == Kind::Double || s.kind == Kind::Float ? quoted(s.value) : nativeLiteral(s);
     }},
    {"whole_reals_as_integers",
     [](const SavedKey& s) {
         // Of the saved keys only roulette_whole changes here, from 2.0 to 2; the other reals have
         // fractions and stay as they are.
         return (s.kind == Kind::Double || s.kind == Kind::Float) && integral(s.value)
                    ? std::to_string(std::strtoll(s.value, nullptr, 10))
                    : nativeLiteral(s);
     }},
    {"numbers_as_padded_texts",
     [](const SavedKey& s) {
         // Here bools, ints and reals all become texts with a space on each side, such as ' 12 '.
         return s.kind == Kind::Text || s.kind == Kind::Count ? nativeLiteral(s)
                                                              : quoted(" " + std::string(s.value) + " ");
     }},
};

// The key read with its typed read, as the game compares it: counts by the
// double and the 64-bit integer the game reads from their text.
std::string readAsTheGame(const SavedKey& saved) {
    engine::UserDefault& store = *engine::UserDefault::getInstance();
    char buffer[96];
    switch (saved.kind) {
        case Kind::Bool:
            // The default is the opposite of the expected value, so a read that falls back on it
            // cannot pass for a good one. The defaults of the other kinds are values that do not
            // occur in SAVE, for the same reason.
            return store.getBoolForKey(saved.key, saved.value[0] != '1') ? "1" : "0";
        case Kind::Int:
            // The 64-bit read is needed for game_start_time: 4102444800 is beyond the 32-bit limit
            // of 2147483647.
            return std::to_string(store.getInteger64ForKey(saved.key, -77));
        case Kind::Double:
            std::snprintf(buffer, sizeof buffer, "%.17g", store.getDoubleForKey(saved.key, -7.5));
            return buffer;
        case Kind::Float:
            // Nine significant digits are enough to tell any two floats apart, as seventeen are
            // for doubles.
            std::snprintf(buffer, sizeof buffer, "%.9g", store.getFloatForKey(saved.key, -7.5f));
            return buffer;
        case Kind::Count: {
            const std::string text = store.getStringForKey(saved.key, "-77");
            // Compares the numbers and not the text, because a count saved as a number may come
            // back spelled differently: "5000.000000" and "5000" both give "5000 5000", and
            // "1234.500000" gives "1234.5 1234".
            std::snprintf(buffer, sizeof buffer, "%.17g %lld", std::strtod(text.c_str(), nullptr),
                          std::strtoll(text.c_str(), nullptr, 10));
            return buffer;
        }
        case Kind::Text:
            break;
    }
    return store.getStringForKey(saved.key, "<default>");
}

// Writes the value back through the key's setter, as the game's next write does.
void writeAsTheGame(const SavedKey& saved) {
    // Each case sets a key to the value just read from it. A setter that skipped equal values
    // without regard to the stored type would leave the foreign type in the file and fail the type
    // check.
    engine::UserDefault& store = *engine::UserDefault::getInstance();
    switch (saved.kind) {
        case Kind::Bool:
            store.setBoolForKey(saved.key, store.getBoolForKey(saved.key));
            break;
        case Kind::Int:
            store.setInteger64ForKey(saved.key, store.getInteger64ForKey(saved.key));
            break;
        case Kind::Double:
            store.setDoubleForKey(saved.key, store.getDoubleForKey(saved.key));
            break;
        case Kind::Float:
            store.setFloatForKey(saved.key, store.getFloatForKey(saved.key));
            break;
        case Kind::Count:
        case Kind::Text:
            store.setStringForKey(saved.key, store.getStringForKey(saved.key));
            break;
    }
}

// These are the names SQLite's typeof returns. It has no boolean type, so bools are expected as
// integers.
const char* sqliteType(Kind kind) {
    switch (kind) {
        case Kind::Bool:
        case Kind::Int:
            return "integer";
        case Kind::Double:
        case Kind::Float:
            return "real";
        case Kind::Count:
        case Kind::Text:
            break;
    }
    return "text";
}

// StoreFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SavedValueShape : public StoreFixture, public ::testing::WithParamInterface<Shape> {
protected:
    // Needs a path with no save yet, since CREATE TABLE fails when kv exists.
    void writeSave(std::string (*literal)(const SavedKey&)) {
        DirectConnection shell(databasePath());
        // The value column has no declared type, so SQLite keeps each literal's own type. A column
        // declared TEXT, for example, would turn the numbers into text and make several shapes the
        // same. The primary key makes a key listed twice in SAVE fail its insert.
        ASSERT_TRUE(shell.execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value)"));
        for (const SavedKey& saved : SAVE) {
            const std::string sql =
                "INSERT INTO kv VALUES('" + std::string(saved.key) + "', " + literal(saved) + ")";
            ASSERT_TRUE(shell.execute(sql)) << sql;
        }
    }
};

TEST_P(SavedValueShape, ReadsAsTheGamesOwnSaveAndConvergesOnItsTypes) {
    // The expected results come from reading a native save with the same function, not from the
    // table's text, so both sides are formatted alike.
    writeSave(nativeLiteral);
    std::vector<std::string> expected;
    for (const SavedKey& saved : SAVE) {
        expected.push_back(readAsTheGame(saved));
    }
    // Closes the store that read the native save, so that its values cannot answer for the new
    // one.
    reopen();
    // The log files go too, since an old log left beside a new database could be taken for its
    // own. Files that do not exist are no error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(databasePath() + suffix);
    }
    writeSave(GetParam().literal);

    // Starts before the first read of the foreign save, so that a complaint about any key is
    // caught.
    LogCapture log;
    for (size_t i = 0; i < std::size(SAVE); ++i) {
        EXPECT_EQ(readAsTheGame(SAVE[i]), expected[i]) << SAVE[i].key;
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.problems().empty()) << log.problems().front();

    for (const SavedKey& saved : SAVE) {
        writeAsTheGame(saved);
    }
    // The rewritten values must be on disk before a separate connection looks at their types.
    store().flush();
    reopen();
    {
        DirectConnection shell(databasePath());
        for (const SavedKey& saved : SAVE) {
            EXPECT_EQ(shell.query("SELECT typeof(value) FROM kv WHERE key='" + std::string(saved.key) + "'"),
                      sqliteType(saved.kind))
                << saved.key;
        }
    }
    // The right type alone could hide a changed value, so each key is read and compared once more,
    // now from the rewritten file.
    for (size_t i = 0; i < std::size(SAVE); ++i) {
        EXPECT_EQ(readAsTheGame(SAVE[i]), expected[i]) << SAVE[i].key << " after the rewrite";
    }
}

std::string shapeName(const ::testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

// Every shape becomes a test of its own, with its own fixture and folder state.
INSTANTIATE_TEST_SUITE_P(EveryShape, SavedValueShape, ::testing::ValuesIn(SHAPES), shapeName);

}  // namespace
