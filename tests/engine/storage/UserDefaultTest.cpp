#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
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

    DirectConnection shell(databasePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string where = " FROM kv WHERE key='" + std::string(c.key) + "'";
        EXPECT_EQ(shell.query("SELECT typeof(value)" + where), c.type);
        EXPECT_EQ(shell.query("SELECT value" + where), c.shown);
        EXPECT_EQ(store().describeValue(c.key).value_or("<none>"), c.shown);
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

TEST_F(UserDefaultValues, ReadsOfAnotherTypeConvert) {
    store().setIntegerForKey("int", 7);
    store().setDoubleForKey("real", -2.9);
    store().setStringForKey("six_decimals", "1234.500000");
    store().setStringForKey("digits", " 42");
    store().setStringForKey("words", "abc");
    store().setStringForKey("zero_text", "0.000000");
    store().setBoolForKey("flag", true);
    store().flush();
    reopen();

    EXPECT_EQ(store().getFloatForKey("int"), 7.0f);
    EXPECT_EQ(store().getStringForKey("int"), "7");
    EXPECT_EQ(store().getIntegerForKey("real"), -2) << "reals truncate";
    EXPECT_EQ(store().getStringForKey("real"), "-2.9");
    EXPECT_EQ(store().getIntegerForKey("six_decimals"), 1234);
    EXPECT_EQ(store().getDoubleForKey("six_decimals"), 1234.5);
    EXPECT_EQ(store().getIntegerForKey("digits"), 42);
    EXPECT_EQ(store().getIntegerForKey("words", -5), -5) << "text without a number gives the default";
    EXPECT_TRUE(store().getBoolForKey("words"));
    EXPECT_FALSE(store().getBoolForKey("zero_text", true));
    EXPECT_EQ(store().getIntegerForKey("flag"), 1);
}

TEST_F(UserDefaultValues, DeletedKeyLeavesTheFileAtTheNextFlush) {
    store().setIntegerForKey("chat_key", 3);
    store().setIntegerForKey("flower_exp", 4);
    store().flush();
    store().deleteValueForKey("chat_key");
    EXPECT_FALSE(store().hasKey("chat_key"));
    EXPECT_EQ(DirectConnection(databasePath()).query("SELECT value FROM kv WHERE key='chat_key'"), "3");
    store().flush();

    EXPECT_EQ(DirectConnection(databasePath()).query("SELECT count(*) FROM kv WHERE key='chat_key'"), "0");
    reopen();
    EXPECT_EQ(store().getIntegerForKey("chat_key", -1), -1);
    EXPECT_EQ(store().getIntegerForKey("flower_exp"), 4);
}

TEST_F(UserDefaultValues, FlushWithNothingChangedDoesNotTouchTheFile) {
    store().setStringForKey("current_count", "5");
    store().flush();
    EXPECT_EQ(store().getFlushCount(), 1u);
    const std::string wal = databasePath() + "-wal";
    const auto walSize = std::filesystem::file_size(wal);
    DirectConnection shell(databasePath());
    const std::string version = shell.query("PRAGMA data_version");

    store().flush();
    store().getStringForKey("current_count");
    store().flush();

    EXPECT_EQ(store().getFlushCount(), 1u);
    EXPECT_EQ(std::filesystem::file_size(wal), walSize);
    EXPECT_EQ(shell.query("PRAGMA data_version"), version) << "no other connection committed";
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
    DirectConnection shell(databasePath());
    EXPECT_EQ(shell.query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(shell.query("SELECT sql FROM sqlite_master WHERE name='kv'"),
              "CREATE TABLE kv(key TEXT PRIMARY KEY, value)");
}

}  // namespace
