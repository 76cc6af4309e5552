/*
 * Follows values through the store's normal path: a typed setter changes memory, flush() writes
 * the changes to the SQLite file, and a new store reads them back. Most tests write through
 * store(), flush, call reopen(), and then look either through the typed reads or through a
 * DirectConnection that shows the type and text in the file. The reopen() comes before the shell
 * because the running store holds its file, and it drops whatever was not flushed. Tests on
 * needless writing rely on getFlushCount(), which rises only when a flush writes and starts at 0
 * in a new store.
 */
#include <gtest/gtest.h>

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
    // The braces make the shift a 64-bit one: 1 << 40 on a plain int is undefined. The value is
    // far above what 32 bits hold.
    store().setInteger64ForKey("game_start_time", int64_t{1} << 40);
    store().setFloatForKey("flower_guest_pos3", 0.1f);
    store().setDoubleForKey("roulette_mag", 2.75);
    // The trailing zeros show whether the text stays a text; a detour through a number would give
    // 1234.5.
    store().setStringForKey("current_count", "1234.500000");
    store().setStringForKey("guest_datetime_01", "2024年 ✿ こんにちは");
    store().setStringForKey("daily_free_roulette_date", "");
    store().flush();
    reopen();

    EXPECT_TRUE(store().getBoolForKey("tutorial_end"));
    // The default is the opposite of the stored value, so a lost key cannot pass for a stored
    // false.
    EXPECT_FALSE(store().getBoolForKey("se_on", true));
    EXPECT_EQ(store().getIntegerForKey("class01_count"), -12);
    EXPECT_EQ(store().getInteger64ForKey("game_start_time"), int64_t{1} << 40);
    // Exact equality is meant: the file holds 8-byte reals, and the float has to come back from
    // one without any change.
    EXPECT_EQ(store().getFloatForKey("flower_guest_pos3"), 0.1f);
    EXPECT_EQ(store().getDoubleForKey("roulette_mag"), 2.75);
    EXPECT_EQ(store().getStringForKey("current_count"), "1234.500000");
    EXPECT_EQ(store().getStringForKey("guest_datetime_01"), "2024年 ✿ こんにちは");
    EXPECT_TRUE(store().hasKey("daily_free_roulette_date")) << "an empty text is a value";
    EXPECT_EQ(store().getStringForKey("daily_free_roulette_date", "unset"), "");
}

TEST_F(UserDefaultValues, UnwrittenKeysGiveTheDefaultOfEachRead) {
    EXPECT_EQ(store().getIntegerForKey("is_boost_key", -1), -1);
    // The same key with another default: the -1 given to the read before was not kept as a value.
    EXPECT_EQ(store().getIntegerForKey("is_boost_key"), 0);
    EXPECT_EQ(store().getStringForKey("current_count", "0"), "0");
    EXPECT_EQ(store().getStringForKey("current_count"), "");
    EXPECT_TRUE(store().getBoolForKey("bgm_on", true));
    EXPECT_EQ(store().getDoubleForKey("roulette_mag", 1.0), 1.0);
    EXPECT_EQ(store().getInteger64ForKey("background_time", 7), 7);
    // The two reads with defaults above must not have created the key.
    EXPECT_FALSE(store().hasKey("current_count"));
    EXPECT_FALSE(store().describeValue("current_count").has_value());
}

TEST_F(UserDefaultValues, OnlyFlushedWritesSurviveAClose) {
    store().setIntegerForKey("chat_key", 1);
    store().flush();
    store().setIntegerForKey("chat_key", 2);
    store().setStringForKey("tap_count", "99");
    EXPECT_EQ(store().getIntegerForKey("chat_key"), 2) << "reads see unflushed writes";
    // Drops the store without a flush, so both the 2 and the new key tap_count are lost while the
    // flushed 1 stays.
    reopen();

    EXPECT_EQ(store().getIntegerForKey("chat_key"), 1);
    EXPECT_FALSE(store().hasKey("tap_count"));
}

TEST_F(UserDefaultValues, FileHoldsSqliteTypesAndDescribeMatchesTheShell) {
    struct Case {
        const char* key;
        // A plain function pointer is enough, since the lambdas capture nothing and get their key
        // as the argument.
        void (*write)(const char*);
        const char* type;
        const char* shown;
    };
    // A real keeps its decimal point here, "6.0", unlike a string read of an integral real, which
    // drops it. The float 0.1f widened as it is would show as 0.100000001490116, so the expected
    // 0.1 asks for the double nearest to the short decimal.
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
    // Described while the store is still open; the same texts are then expected from SQLite
    // itself, so the two must format numbers alike.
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
    // Forty sevens are far beyond the 19 digits of the largest 64-bit integer, so an integer read
    // of this text is held at INT64_MAX.
    const std::string longText(40, '7');
    struct Case {
        // The long text is passed in because a lambda that captured it would not convert to a
        // function pointer.
        void (*write)(const std::string&);
        const char* type;
        std::string shown;
        // What an int read makes of it (99 is the default: not an integer).
        int64_t asInteger;
    };
    const Case cases[] = {
        {[](const std::string& t) { store().setStringForKey("current_count", t); }, "text", longText,
         INT64_MAX},
        {[](const std::string&) { store().setStringForKey("current_count", "12.500000"); }, "text",
         "12.500000", 99},
        {[](const std::string&) { store().setInteger64ForKey("current_count", -3); }, "integer", "-3", -3},
        {[](const std::string&) { store().setDoubleForKey("current_count", 2.5); }, "real", "2.5", 99},
        {[](const std::string&) { store().setBoolForKey("current_count", true); }, "integer", "1", 1},
        {[](const std::string& t) { store().setStringForKey("current_count", t + t); }, "text",
         longText + longText, INT64_MAX},
        {[](const std::string&) { store().setStringForKey("current_count", ""); }, "text", "", 99},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.shown);
        // Over the value read from the file, then over an unflushed one of another type.
        cases[(i + 1) % std::size(cases)].write(longText);
        // The next case, or the first one after the last, has just written its own value, so this
        // write lands on another type or length: for i = 0 forty characters over nine, for the
        // empty text nothing over forty.
        c.write(longText);
        EXPECT_EQ(store().describeValue("current_count").value_or("<none>"), c.shown);
        // The view has to give numbers as text too, such as "-3" and "2.5". It matches the
        // described text here because no case holds an integral real.
        EXPECT_EQ(store().getStringViewForKey("current_count", "none"), c.shown);
        EXPECT_EQ(store().getInteger64ForKey("current_count", 99), c.asInteger);
        store().flush();
        // Also sets up the next turn, whose first write then lands on a value loaded from the
        // file.
        reopen();
        DirectConnection shell(databasePath());
        EXPECT_EQ(shell.query("SELECT typeof(value) FROM kv WHERE key='current_count'"), c.type);
        EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='current_count'"), c.shown);
    }
}

TEST_F(UserDefaultValues, EpochSecondsPast2038Survive) {
    const int64_t year2100 = 4102444800;
    store().setInteger64ForKey("background_time", year2100);
    // This is 8589934592, whose low 32 bits are all zero: cut to 32 bits on the way, it would come
    // back as 0.
    store().setInteger64ForKey("game_start_time", int64_t{1} << 33);
    store().flush();
    reopen();

    EXPECT_EQ(store().getInteger64ForKey("background_time"), year2100);
    EXPECT_EQ(store().getInteger64ForKey("game_start_time"), int64_t{1} << 33);
    // Keeping just the low 32 bits of 4102444800 would give -192522496, a time before 1970.
    EXPECT_EQ(store().getIntegerForKey("background_time"), INT32_MAX) << "a 32-bit read clamps, never wraps";
}

TEST_F(UserDefaultValues, DeletedKeyLeavesTheFileAtTheNextFlush) {
    store().setIntegerForKey("chat_key", 3);
    store().setIntegerForKey("flower_exp", 4);
    store().flush();
    store().deleteValueForKey("chat_key");
    EXPECT_FALSE(store().hasKey("chat_key"));
    // No flush came after the delete, so the new store must find the row still in the file.
    reopen();
    EXPECT_EQ(store().getIntegerForKey("chat_key", -1), 3) << "an unflushed delete leaves the file as it was";
    store().deleteValueForKey("chat_key");
    store().flush();
    reopen();

    // Runs before the next store() call opens the file again; the temporary connection ends with
    // this statement.
    EXPECT_EQ(DirectConnection(databasePath()).query("SELECT count(*) FROM kv WHERE key='chat_key'"), "0");
    EXPECT_EQ(store().getIntegerForKey("chat_key", -1), -1);
    EXPECT_EQ(store().getIntegerForKey("flower_exp"), 4);
}

TEST_F(UserDefaultValues, FlushWithNothingChangedDoesNotTouchTheFile) {
    store().setStringForKey("current_count", "5");
    store().flush();
    EXPECT_EQ(store().getFlushCount(), 1u);
    const std::string wal = "savedata.sqlite-wal";
    // Read while the store is still open, because SQLite merges the log into the main file and
    // normally removes it when the last connection closes.
    const std::string walBefore = folder.read(wal);
    const std::string fileBefore = folder.read("savedata.sqlite");
    // Without content in the log, the comparison at the end would hold for two empty strings and
    // prove nothing.
    ASSERT_FALSE(walBefore.empty());

    store().flush();
    // A read between the flushes must not mark its key as changed.
    store().getStringForKey("current_count");
    store().flush();

    EXPECT_EQ(store().getFlushCount(), 1u);
    EXPECT_TRUE(folder.read(wal) == walBefore) << "nothing was added to the log";
    EXPECT_TRUE(folder.read("savedata.sqlite") == fileBefore);
}

// The count tick rewrites its counts twenty times a second, most often with
// the values they already hold (nothing to add on an idle scene).
TEST_F(UserDefaultValues, RewritingTheValueAKeyHoldsDoesNotTouchTheFile) {
    // Covers every typed setter, with the count as the one value that a caller can change.
    const auto writeAll = [](const std::string& count) {
        store().setBoolForKey("tutorial_end", true);
        store().setIntegerForKey("class01_count", 12);
        store().setInteger64ForKey("game_start_time", int64_t{1} << 40);
        store().setFloatForKey("flower_guest_pos3", 0.1f);
        store().setDoubleForKey("roulette_mag", 2.75);
        // Minus zero equals 0.0 in a comparison though its bits differ; written again over itself,
        // it has to count as unchanged.
        store().setDoubleForKey("negative_zero", -0.0);
        store().setStringForKey("current_count", count);
        store().setStringForKey("daily_free_roulette_date", "");
    };
    writeAll("1234.500000");
    store().flush();
    EXPECT_EQ(store().getFlushCount(), 1u);
    const std::string walBefore = folder.read("savedata.sqlite-wal");
    // Kept apart from the flush count: it also rises for a flush that finds every written value
    // unchanged, so 20 ticks add 20 here and 0 there.
    const uint64_t requests = store().getFlushRequestCount();

    for (int tick = 0; tick < 20; ++tick) {
        writeAll("1234.500000");
        store().flush();
    }
    EXPECT_EQ(store().getFlushCount(), 1u) << "no transaction for values already held";
    EXPECT_TRUE(folder.read("savedata.sqlite-wal") == walBefore) << "nothing was added to the log";
    EXPECT_EQ(store().getFlushRequestCount(), requests + 20) << "each flush after writes is still counted";

    reopen();  // the same over the values as read from the file
    // The old store has closed and its log is merged, so now the main file is the one to compare.
    const std::string fileBefore = folder.read("savedata.sqlite");
    writeAll("1234.500000");
    store().flush();
    // The count starts again with the new store, so 0 means that the values loaded from the file
    // were recognised as equal.
    EXPECT_EQ(store().getFlushCount(), 0u);
    EXPECT_TRUE(folder.read("savedata.sqlite") == fileBefore);

    // One of the eight values differs, and that is enough for the flush to write.
    writeAll("1235.500000");
    store().flush();
    EXPECT_EQ(store().getFlushCount(), 1u) << "a changed value is written";
    reopen();
    EXPECT_EQ(store().getStringForKey("current_count"), "1235.500000");
}

// A value held in another type than its setter's reads as written; writing it
// back through the setter puts the setter's type in the file, so that the
// file converges on the types the game writes.
TEST_F(UserDefaultValues, WriteThatChangesOnlyTheStoredTypeIsWritten) {
    {
        DirectConnection shell(databasePath());
        // Each row holds a value whose type or sign differs from what its setter writes below,
        // except chat_key, which serves the delete at the end.
        ASSERT_TRUE(shell.execute(
            "CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
            "INSERT INTO kv VALUES('tutorial_end', 'true'), ('current_count', 5000), ('class01_count', 3.0),"
            "('roulette_mag', 2), ('flag', 1), ('zero', -0.0), ('chat_key', 4);"));
    }
    struct Case {
        const char* key;
        void (*write)(const char*);
        const char* type;
        const char* shown;
    };
    // The first four cases write back exactly what they read, so a comparison by value alone would
    // skip them and leave the old types in the file. The flag case is alike: the integer 1 reads
    // as the text "1" but must become a text.
    const Case cases[] = {
        {"tutorial_end", [](const char* k) { store().setBoolForKey(k, store().getBoolForKey(k)); }, "integer",
         "1"},
        {"current_count", [](const char* k) { store().setStringForKey(k, store().getStringForKey(k)); },
         "text", "5000"},
        {"class01_count", [](const char* k) { store().setIntegerForKey(k, store().getIntegerForKey(k)); },
         "integer", "3"},
        {"roulette_mag", [](const char* k) { store().setDoubleForKey(k, store().getDoubleForKey(k)); },
         "real", "2.0"},
        {"flag", [](const char* k) { store().setStringForKey(k, "1"); }, "text", "1"},
        {"zero", [](const char* k) { store().setDoubleForKey(k, 0.0); }, "real", "0.0"},
        // Values new to the store, equal to what an untouched default holds in memory.
        {"new_int", [](const char* k) { store().setIntegerForKey(k, 0); }, "integer", "0"},
        {"new_text", [](const char* k) { store().setStringForKey(k, ""); }, "text", ""},
    };
    for (const Case& c : cases) {
        c.write(c.key);
    }
    // A delete not yet flushed, then the same value again: the key stays.
    store().deleteValueForKey("chat_key");
    // Compared only with the 4 in the file, this write would look needless, and the pending delete
    // would then remove the row.
    store().setIntegerForKey("chat_key", 4);
    store().flush();
    // All the writes above go out in a single flush that counts once, however many keys it
    // carries.
    EXPECT_EQ(store().getFlushCount(), 1u);
    reopen();

    DirectConnection shell(databasePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string where = " FROM kv WHERE key='" + std::string(c.key) + "'";
        EXPECT_EQ(shell.query("SELECT typeof(value)" + where), c.type);
        EXPECT_EQ(shell.query("SELECT value" + where), c.shown);
    }
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='chat_key'"), "4");
}

TEST_F(UserDefaultValues, NullKeysAreIgnored) {
    LogCapture log;
    store().setIntegerForKey(nullptr, 1);
    store().deleteValueForKey(nullptr);
    // The default comes back although a value was set under the null key just before: that write
    // was dropped and not kept under some other key.
    EXPECT_EQ(store().getIntegerForKey(nullptr, 9), 9);
    EXPECT_FALSE(store().hasKey(nullptr));
    store().flush();
    // The ignored calls leave no change pending, so the flush has nothing to write.
    EXPECT_EQ(store().getFlushCount(), 0u);
}

TEST_F(UserDefaultValues, StoreLivesInTheWritableFolderInWalMode) {
    EXPECT_EQ(store().getDatabasePath(), databasePath());
    store().setIntegerForKey("chat_key", 1);
    store().flush();
    reopen();
    DirectConnection shell(databasePath());
    // WAL mode is recorded in the database file itself, so a new connection sees it after the
    // store has closed.
    EXPECT_EQ(shell.query("PRAGMA journal_mode"), "wal");
    // SQLite keeps the statement's text as it was given after CREATE, so even a change of spacing
    // in the store's schema fails here.
    EXPECT_EQ(shell.query("SELECT sql FROM sqlite_master WHERE name='kv'"),
              "CREATE TABLE kv(key TEXT PRIMARY KEY, value)");
}

}  // namespace
