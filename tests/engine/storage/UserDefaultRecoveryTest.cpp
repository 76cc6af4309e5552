/*
 * Starts the store over files it cannot use and over a folder it cannot write, and checks that
 * nothing is lost on the way. The first store() call after a path change or a reopen() opens the
 * database, so files, path and clock have to be set up before it. A file the store cannot use is
 * moved aside under a name that ends in the clock's seconds, which is why the tests fix
 * engine::Clock. In the unwritable folder the changes stay in memory, and a later flush() writes
 * them once the folder exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/engine/files/LogCapture.h"
#include "tests/engine/storage/FileDamage.h"
#include "tests/engine/storage/StoreFixture.h"

using testing_support::DirectConnection;
using testing_support::LogCapture;
using testing_support::randomBytes;
using testing_support::ScratchFolder;
using testing_support::StoreFixture;

namespace {

using UserDefaultRecovery = StoreFixture;

bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Builds a real database with the store itself and returns its bytes after a clean close.
std::string bigValidDatabase(const ScratchFolder& scratch) {
    // The path is shared by the whole process and stays on the builder's folder afterwards, so
    // each damage case sets its own path before it calls store().
    engine::FileUtils::getInstance().setWritablePath(scratch.path());
    // 3000 values of 200 characters come to 600,000 bytes, well above the 100,000 the caller asks
    // for, so half of the file still cuts through stored rows.
    for (int i = 0; i < 3000; ++i) {
        engine::UserDefault::getInstance()->setStringForKey(("key" + std::to_string(i)).c_str(),
                                                            std::string(200, 'a' + i % 26));
    }
    engine::UserDefault::getInstance()->flush();
    // SQLite moves the write-ahead log into the main file when the last connection closes; bytes
    // read before this could lack the rows.
    engine::UserDefault::destroyInstance();
    return scratch.read("savedata.sqlite");
}

TEST_F(UserDefaultRecovery, DamagedDatabaseIsKeptAsideAndTheStoreStartsFresh) {
    ScratchFolder builder;
    const std::string valid = bigValidDatabase(builder);
    ASSERT_GT(valid.size(), 100000u);

    struct Case {
        const char* what;
        std::function<void(const ScratchFolder&)> prepare;
    };
    const Case cases[] = {
        {"random bytes", [](const ScratchFolder& f) { f.write("savedata.sqlite", randomBytes(8192, 3)); }},
        {"random bytes with log files",
         [](const ScratchFolder& f) {
             f.write("savedata.sqlite", randomBytes(8192, 4));
             f.write("savedata.sqlite-wal", randomBytes(4096, 5));
             f.write("savedata.sqlite-shm", randomBytes(32768, 6));
         }},
        {"database header over garbage",
         [](const ScratchFolder& f) {
             // The length 16 is given because the header text ends in a zero byte that belongs to
             // it; without it the string would stop at 15 characters. With 8176 bytes of garbage
             // the file has 8192.
             f.write("savedata.sqlite", std::string("SQLite format 3\0", 16) + randomBytes(8176, 8));
         }},
        {"truncated database",
         [&valid](const ScratchFolder& f) { f.write("savedata.sqlite", valid.substr(0, valid.size() / 2)); }},
        {"table of another shape",
         [](const ScratchFolder& f) {
             // This file is a sound database; only its kv table lacks the key and value columns.
             DirectConnection other(f.file("savedata.sqlite"));
             other.execute("CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2);");
         }},
    };
    int64_t epoch = 1700000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        c.prepare(scratch);
        // Both files are read before the store opens, as they are no longer under these names
        // afterwards.
        const std::string damaged = scratch.read("savedata.sqlite");
        const std::string wal = std::filesystem::exists(scratch.file("savedata.sqlite-wal"))
                                    ? scratch.read("savedata.sqlite-wal")
                                    : std::string();
        // Raised before use, so the first case gets 1700000001 and each case has its own name for
        // the file set aside.
        engine::Clock::setFixed(++epoch);
        engine::FileUtils::getInstance().setWritablePath(scratch.path());

        LogCapture log;
        // This call opens the store and so moves the file. The truncated database was built with a
        // key1, so false also means that no rows are carried over from it.
        EXPECT_FALSE(store().hasKey("key1"));
        const std::string aside = "savedata.sqlite.broken-" + std::to_string(epoch);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both binary contents on a
        // failure.
        EXPECT_TRUE(scratch.read(aside) == damaged) << "the damaged file is kept as it was";
        if (!wal.empty()) {
            EXPECT_TRUE(scratch.read(aside + "-wal") == wal) << "its log file is kept with it";
        }
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_TRUE(contains(log.problems(), aside)) << log.problems()[0];

        store().setStringForKey("current_count", "77");
        store().flush();
        reopen();
        EXPECT_EQ(store().getStringForKey("current_count"), "77") << "the fresh store works";
        EXPECT_TRUE(log.problems().size() == 1u) << "the fresh file is not moved aside again";
        // Lets go of this store while its scratch folder still exists, so that the next case opens
        // a new one under its own path.
        reopen();
    }
}

TEST_F(UserDefaultRecovery, SecondDamageInTheSameSecondKeepsBothFiles) {
    engine::Clock::setFixed(1800000000);
    const std::string aside = "savedata.sqlite.broken-1800000000";
    LogCapture log;
    folder.write("savedata.sqlite", randomBytes(4096, 1));
    store();
    // The first store has to let go of its fresh file before damaged bytes are written over it.
    reopen();
    folder.write("savedata.sqlite", randomBytes(4096, 2));
    store();

    EXPECT_TRUE(folder.read(aside) == randomBytes(4096, 1));
    // The clock stands still, so the second file would get the first one's name; the suffix -1
    // keeps it from replacing that file.
    EXPECT_TRUE(folder.read(aside + "-1") == randomBytes(4096, 2));
    EXPECT_EQ(log.problems().size(), 2u);
}

TEST_F(UserDefaultRecovery, UnwritableFolderKeepsChangesInMemoryUntilItCanWrite) {
    // A plain file in the middle of the path makes the folder impossible to create, whatever
    // rights the user running the test has.
    folder.write("blocker", "a file where the folder should be");
    LogCapture log;
    engine::FileUtils::getInstance().setWritablePath(folder.file("blocker/save"));
    store().setStringForKey("current_count", "12");
    store().setIntegerForKey("chat_key", 2);
    store().flush();
    store().setIntegerForKey("chat_key", 3);
    store().flush();

    EXPECT_EQ(store().getStringForKey("current_count"), "12") << "reads are served from memory";
    EXPECT_EQ(store().getIntegerForKey("chat_key"), 3);
    EXPECT_EQ(store().getFlushCount(), 0u);
    EXPECT_FALSE(log.problems().empty());

    std::filesystem::remove(folder.file("blocker"));
    std::filesystem::create_directories(folder.file("blocker/save"));
    store().flush();
    // One successful flush carries what both failed ones left behind, with the last value of
    // chat_key, 3 and not 2; the failed ones are not counted.
    EXPECT_EQ(store().getFlushCount(), 1u) << "a later flush retries";
    reopen();
    EXPECT_EQ(store().getStringForKey("current_count"), "12");
    EXPECT_EQ(store().getIntegerForKey("chat_key"), 3);
}

}  // namespace
