#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "tests/engine/files/LogCapture.h"
#include "tests/engine/storage/StoreFixture.h"

using testing_support::DirectConnection;
using testing_support::LogCapture;
using testing_support::StoreFixture;

namespace {

using UserDefaultValues = StoreFixture;

TEST_F(UserDefaultValues, TypedValuesSurviveAReopen) {
    store().setBoolForKey("tutorial_end", true);
    store().setBoolForKey("se_on", false);
    store().setIntegerForKey("class01_count", -12);
    store().setInteger64ForKey("game_start_time", int64_t{1} << 40);
    store().setFloatForKey("flower_guest_pos3", 0.1f);
    store().setDoubleForKey("roulette_mag", 2.75);
    store().setStringForKey("current_count", "1234.500000");
    store().setStringForKey("guest_datetime_01", "2024年 ✿ こんにちは");
    store().setStringForKey("daily_free_roulette_date", "");
    store().flush();
    reopen();

    EXPECT_TRUE(store().getBoolForKey("tutorial_end"));
    EXPECT_FALSE(store().getBoolForKey("se_on", true));
    EXPECT_EQ(store().getIntegerForKey("class01_count"), -12);
    EXPECT_EQ(store().getInteger64ForKey("game_start_time"), int64_t{1} << 40);
    EXPECT_EQ(store().getFloatForKey("flower_guest_pos3"), 0.1f);
    EXPECT_EQ(store().getDoubleForKey("roulette_mag"), 2.75);
    EXPECT_EQ(store().getStringForKey("current_count"), "1234.500000");
    EXPECT_EQ(store().getStringForKey("guest_datetime_01"), "2024年 ✿ こんにちは");
    EXPECT_TRUE(store().hasKey("daily_free_roulette_date")) << "an empty text is a value";
    EXPECT_EQ(store().getStringForKey("daily_free_roulette_date", "unset"), "");
}

TEST_F(UserDefaultValues, UnwrittenKeysGiveTheDefaultOfEachRead) {
    EXPECT_EQ(store().getIntegerForKey("is_boost_key", -1), -1);
    EXPECT_EQ(store().getIntegerForKey("is_boost_key"), 0);
    EXPECT_EQ(store().getStringForKey("current_count", "0"), "0");
    EXPECT_EQ(store().getStringForKey("current_count"), "");
    EXPECT_TRUE(store().getBoolForKey("bgm_on", true));
    EXPECT_EQ(store().getDoubleForKey("roulette_mag", 1.0), 1.0);
    EXPECT_EQ(store().getInteger64ForKey("background_time", 7), 7);
    EXPECT_FALSE(store().hasKey("current_count"));
    EXPECT_FALSE(store().describeValue("current_count").has_value());
}

TEST_F(UserDefaultValues, OnlyFlushedWritesSurviveAClose) {
    store().setIntegerForKey("chat_key", 1);
    store().flush();
    store().setIntegerForKey("chat_key", 2);
    store().setStringForKey("tap_count", "99");
    EXPECT_EQ(store().getIntegerForKey("chat_key"), 2) << "reads see unflushed writes";
    reopen();

    EXPECT_EQ(store().getIntegerForKey("chat_key"), 1);
    EXPECT_FALSE(store().hasKey("tap_count"));
}

TEST_F(UserDefaultValues, FileHoldsSqliteTypesAndDescribeMatchesTheShell) {
    struct Case {
        const char* key;
        void (*write)(const char*);
        const char* type;
        const char* shown;
    };
    const Case cases[] = {
        {"tutorial_end", [](const char* k) { store().setBoolForKey(k, true); }, "integer", "1"},
        {"se_on", [](const char* k) { store().setBoolForKey(k, false); }, "integer", "0"},
        {"raid_count", [](const char* k) { store().setIntegerForKey(k, -1); }, "integer", "-1"},
        {"background_time", [](const char* k) { store().setInteger64ForKey(k, 4102444800); }, "integer",
         "4102444800"},
        {"roulette_mag", [](const char* k) { store().setDoubleForKey(k, 6.0); }, "real", "6.0"},
        {"rate", [](const char* k) { store().setDoubleForKey(k, 1234.5); }, "real", "1234.5"},
        {"flower_guest_pos0", [](const char* k) { store().setFloatForKey(k, 0.1f); }, "real", "0.1"},
        {"current_count", [](const char* k) { store().setStringForKey(k, "1234"); }, "text", "1234"},
        {"fecundity", [](const char* k) { store().setStringForKey(k, "0.000000"); }, "text", "0.000000"},
    };
    for (const Case& c : cases) {
        c.write(c.key);
    }
    store().flush();
    for (const Case& c : cases) {
        EXPECT_EQ(store().describeValue(c.key).value_or("<none>"), c.shown) << c.key;
    }
    reopen();  // the game holds its file while it runs

    DirectConnection shell(databasePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string where = " FROM kv WHERE key='" + std::string(c.key) + "'";
        EXPECT_EQ(shell.query("SELECT typeof(value)" + where), c.type);
        EXPECT_EQ(shell.query("SELECT value" + where), c.shown);
    }
}

// Writes overwrite the held value in place: whatever a key held before, of
// whichever type and length, only the last value is read, flushed and kept.
TEST_F(UserDefaultValues, AKeyRewrittenWithOtherTypesAndLengthsKeepsOnlyItsLastValue) {
    const std::string longText(40, '7');
    struct Case {
        void (*write)(const std::string&);
        const char* type;
        std::string shown;
    };
    const Case cases[] = {
        {[](const std::string& t) { store().setStringForKey("current_count", t); }, "text", longText},
        {[](const std::string&) { store().setStringForKey("current_count", "12.500000"); }, "text",
         "12.500000"},
        {[](const std::string&) { store().setInteger64ForKey("current_count", -3); }, "integer", "-3"},
        {[](const std::string&) { store().setDoubleForKey("current_count", 2.5); }, "real", "2.5"},
        {[](const std::string&) { store().setBoolForKey("current_count", true); }, "integer", "1"},
        {[](const std::string& t) { store().setStringForKey("current_count", t + t); }, "text",
         longText + longText},
        {[](const std::string&) { store().setStringForKey("current_count", ""); }, "text", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.shown);
        // Over the value read from the file, then over an unflushed one of another type.
        cases[(i + 1) % std::size(cases)].write(longText);
        c.write(longText);
        EXPECT_EQ(store().describeValue("current_count").value_or("<none>"), c.shown);
        const std::string type = c.type;
        EXPECT_EQ(store().getStringViewForKey("current_count", "none"), type == "text" ? c.shown : "none");
        EXPECT_EQ(store().getInteger64ForKey("current_count", 99),
                  type == "integer" ? std::stoll(c.shown) : 99);
        store().flush();
        reopen();
        DirectConnection shell(databasePath());
        EXPECT_EQ(shell.query("SELECT typeof(value) FROM kv WHERE key='current_count'"), c.type);
        EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='current_count'"), c.shown);
    }
}

TEST_F(UserDefaultValues, EpochSecondsPast2038Survive) {
    const int64_t year2100 = 4102444800;
    store().setInteger64ForKey("background_time", year2100);
    store().setInteger64ForKey("game_start_time", int64_t{1} << 33);
    store().flush();
    reopen();

    EXPECT_EQ(store().getInteger64ForKey("background_time"), year2100);
    EXPECT_EQ(store().getInteger64ForKey("game_start_time"), int64_t{1} << 33);
    EXPECT_EQ(store().getIntegerForKey("background_time"), INT32_MAX) << "a 32-bit read clamps, never wraps";
}

TEST_F(UserDefaultValues, ValueOfAnotherSqliteTypeReadsAsTheDefaultWithOneLogLine) {
    {
        DirectConnection shell(databasePath());
        ASSERT_TRUE(shell.execute(
            "CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
            "INSERT INTO kv VALUES('class01_count', '12'), ('tutorial_end', 'true'), ('roulette_mag', 'inf'),"
            "('current_count', 1234), ('raid_count', 2.5), ('flower_guest_pos0', x'00ff'),"
            "('guest_now', NULL), ('fecundity_level', 3), ('roulette_sec', 7.0), ('flower_guest_pos1', "
            "1e300);"));
    }
    LogCapture log;
    struct Case {
        const char* key;
        std::string (*read)(const char*);
        const char* expected;
    };
    const Case cases[] = {
        {"class01_count", [](const char* k) { return std::to_string(store().getIntegerForKey(k, -7)); },
         "-7"},
        {"tutorial_end", [](const char* k) { return std::to_string(store().getBoolForKey(k, false)); }, "0"},
        {"roulette_mag", [](const char* k) { return std::to_string(store().getDoubleForKey(k, 1.0)); },
         "1.000000"},
        {"current_count", [](const char* k) { return store().getStringForKey(k, "0"); }, "0"},
        {"raid_count", [](const char* k) { return std::to_string(store().getInteger64ForKey(k, -1)); }, "-1"},
        {"flower_guest_pos0", [](const char* k) { return std::to_string(store().getFloatForKey(k, 0.5f)); },
         "0.500000"},
        {"guest_now", [](const char* k) { return std::to_string(store().getBoolForKey(k, true)); }, "1"},
        // The types each setter writes, and integers read as reals.
        {"fecundity_level", [](const char* k) { return std::to_string(store().getIntegerForKey(k, 1)); },
         "3"},
        {"fecundity_level", [](const char* k) { return std::to_string(store().getDoubleForKey(k, 1.0)); },
         "3.000000"},
        {"roulette_sec", [](const char* k) { return std::to_string(store().getFloatForKey(k, 0.0f)); },
         "7.000000"},
        {"flower_guest_pos1",
         [](const char* k) { return std::to_string(store().getFloatForKey(k) == FLT_MAX); }, "1"},
    };
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(c.read(c.key), c.expected);
        }
    }
    const std::vector<std::string> problems = log.problems();
    ASSERT_EQ(problems.size(), 7u)
        << "one line per key of the wrong type (and one for the NULL), not per read";
    EXPECT_NE(problems[1].find("'class01_count' holds a text where an int is read"), std::string::npos)
        << problems[1];

    store().setIntegerForKey("class01_count", 13);
    EXPECT_EQ(store().getIntegerForKey("class01_count"), 13) << "a value written by the game reads as it is";
    store().flush();
    reopen();
    EXPECT_EQ(
        DirectConnection(databasePath()).query("SELECT typeof(value) FROM kv WHERE key='flower_guest_pos0'"),
        "blob")
        << "a value the game does not change stays as it was";
    EXPECT_EQ(store().getIntegerForKey("class01_count"), 13);
}

TEST_F(UserDefaultValues, DeletedKeyLeavesTheFileAtTheNextFlush) {
    store().setIntegerForKey("chat_key", 3);
    store().setIntegerForKey("flower_exp", 4);
    store().flush();
    store().deleteValueForKey("chat_key");
    EXPECT_FALSE(store().hasKey("chat_key"));
    reopen();
    EXPECT_EQ(store().getIntegerForKey("chat_key", -1), 3) << "an unflushed delete leaves the file as it was";
    store().deleteValueForKey("chat_key");
    store().flush();
    reopen();

    EXPECT_EQ(DirectConnection(databasePath()).query("SELECT count(*) FROM kv WHERE key='chat_key'"), "0");
    EXPECT_EQ(store().getIntegerForKey("chat_key", -1), -1);
    EXPECT_EQ(store().getIntegerForKey("flower_exp"), 4);
}

TEST_F(UserDefaultValues, FlushWithNothingChangedDoesNotTouchTheFile) {
    store().setStringForKey("current_count", "5");
    store().flush();
    EXPECT_EQ(store().getFlushCount(), 1u);
    const std::string wal = "savedata.sqlite-wal";
    const std::string walBefore = folder.read(wal);
    const std::string fileBefore = folder.read("savedata.sqlite");
    ASSERT_FALSE(walBefore.empty());

    store().flush();
    store().getStringForKey("current_count");
    store().flush();

    EXPECT_EQ(store().getFlushCount(), 1u);
    EXPECT_TRUE(folder.read(wal) == walBefore) << "nothing was added to the log";
    EXPECT_TRUE(folder.read("savedata.sqlite") == fileBefore);
}

TEST_F(UserDefaultValues, NullKeysAreIgnored) {
    LogCapture log;
    store().setIntegerForKey(nullptr, 1);
    store().deleteValueForKey(nullptr);
    EXPECT_EQ(store().getIntegerForKey(nullptr, 9), 9);
    EXPECT_FALSE(store().hasKey(nullptr));
    store().flush();
    EXPECT_EQ(store().getFlushCount(), 0u);
}

TEST_F(UserDefaultValues, StoreLivesInTheWritableFolderInWalMode) {
    EXPECT_EQ(store().getDatabasePath(), databasePath());
    store().setIntegerForKey("chat_key", 1);
    store().flush();
    reopen();
    DirectConnection shell(databasePath());
    EXPECT_EQ(shell.query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(shell.query("SELECT sql FROM sqlite_master WHERE name='kv'"),
              "CREATE TABLE kv(key TEXT PRIMARY KEY, value)");
}

}  // namespace
