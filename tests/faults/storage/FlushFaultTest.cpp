// The Nth write, sync, file lock or log-index lock of a session fails (once,
// or from then on): the save then opens, passes integrity_check and holds
// every value of every flush that reported success, all of one flush or none
// of it; and once the fault is gone, the next flush writes everything that
// was kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/storage/StoreFixture.h"
#include "tests/faults/storage/FaultVfs.h"

using faults::FaultPlan;
using faults::FaultVfs;
using faults::Operation;
using testing_support::DirectConnection;
using testing_support::ScratchFolder;

namespace {

// Every row as "type:value", the way the file holds it.
using Rows = std::map<std::string, std::string>;

constexpr int BASE_KEYS = 300;
constexpr int FLUSHES = 60;

Rows readFile(const std::string& path, std::string& check) {
    Rows rows;
    sqlite3* db = nullptr;
    check = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        check = sqlite3_step(statement) == SQLITE_ROW
                    ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                    : sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        sqlite3_prepare_v2(db, "SELECT key, typeof(value) || ':' || value FROM kv", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

std::string keyOf(int n) {
    return "key_" + std::to_string(n);
}

// One session under a fault, told as the states the store held at each flush.
struct Session {
    Rows base;
    // The store's state after each flush attempt; [0] is the save before.
    std::vector<Rows> states;
    // The last state a flush reported as written.
    size_t lastWritten = 0;
};

void writeBase(const ScratchFolder& folder, Rows& base) {
    engine::FileUtils::getInstance().setWritablePath(folder.path());
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (int n = 0; n < BASE_KEYS; ++n) {
        if (n % 2 == 0) {
            store->setIntegerForKey(keyOf(n).c_str(), n);
            base[keyOf(n)] = "integer:" + std::to_string(n);
        } else {
            store->setStringForKey(keyOf(n).c_str(), std::to_string(n * 1000003));
            base[keyOf(n)] = "text:" + std::to_string(n * 1000003);
        }
    }
    store->flush();
    engine::UserDefault::destroyInstance();
}

// Plays FLUSHES ticks: three keys changed, one added and now and then one
// deleted per flush, as the game's writes do.
void play(Session& session) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    Rows state = store->hasUnreadSave() ? Rows() : session.base;
    session.states.push_back(session.base);
    for (int tick = 1; tick <= FLUSHES; ++tick) {
        const bool unreadBefore = store->hasUnreadSave();
        for (int k = 0; k < 3; ++k) {
            const std::string key = keyOf((tick * 7 + k * 101) % BASE_KEYS);
            store->setStringForKey(key.c_str(), "tick " + std::to_string(tick));
            state[key] = "text:tick " + std::to_string(tick);
        }
        const std::string added = "added_" + std::to_string(tick);
        store->setInteger64ForKey(added.c_str(), int64_t{tick} << 40);
        state[added] = "integer:" + std::to_string(int64_t{tick} << 40);
        if (tick % 5 == 0) {
            const std::string gone = "added_" + std::to_string(tick - 2);
            store->deleteValueForKey(gone.c_str());
            state.erase(gone);
        }
        const uint64_t written = store->getFlushCount();
        store->flush();
        if (unreadBefore && !store->hasUnreadSave()) {
            // Read at last: the file's state replaces what was changed before.
            state = session.base;
        }
        session.states.push_back(state);
        if (store->getFlushCount() > written) {
            session.lastWritten = session.states.size() - 1;
        }
    }
}

struct Case {
    const char* name;
    Operation operation;
    int code;
    bool persistent;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class FlushFault : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        FaultVfs::install();
        engine::UserDefault::destroyInstance();
    }
    void TearDown() override {
        FaultVfs::disarm();
        engine::UserDefault::destroyInstance();
    }

    // Operations of the case's kind in a session without faults.
    int operationsInASession() {
        ScratchFolder folder;
        Session session;
        writeBase(folder, session.base);
        FaultVfs::arm({GetParam().operation, 1 << 30, SQLITE_OK, false});
        play(session);
        engine::UserDefault::destroyInstance();
        const int seen = FaultVfs::count(GetParam().operation);
        FaultVfs::disarm();
        return seen;
    }
};

TEST_P(FlushFault, EveryFlushReportedAsWrittenSurvives) {
    const Case& c = GetParam();
    const int operations = operationsInASession();
    ASSERT_GT(operations, 0);
    int sessionsWithFailures = 0;
    for (int n = 1; n <= operations + 1; ++n) {
        for (const bool retryAfterwards : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + ", operation " + std::to_string(n) +
                         (retryAfterwards ? ", then a flush without the fault" : ", closed under the fault"));
            ScratchFolder folder;
            Session session;
            writeBase(folder, session.base);
            FaultVfs::arm({c.operation, n, c.code, c.persistent});
            play(session);
            // Changes made before the file was first read give way to it.
            const bool unread = engine::UserDefault::getInstance()->hasUnreadSave();
            if (retryAfterwards) {
                // The trip to the background, or the exit.
                FaultVfs::disarm();
                engine::UserDefault::getInstance()->settle();
            }
            engine::UserDefault::destroyInstance();
            sessionsWithFailures += FaultVfs::failures() > 0 ? 1 : 0;
            FaultVfs::disarm();

            std::string check;
            const Rows file = readFile(folder.file("savedata.sqlite"), check);
            ASSERT_EQ(check, "ok");
            if (retryAfterwards) {
                EXPECT_TRUE(file == (unread ? session.base : session.states.back()))
                    << "the flush after the fault writes everything kept";
                continue;
            }
            bool matches = false;
            for (size_t k = session.lastWritten; k < session.states.size() && !matches; ++k) {
                matches = file == session.states[k];
            }
            EXPECT_TRUE(matches) << "the file is not the state of a flush at or after the last one reported "
                                    "written (flush "
                                 << session.lastWritten << ")";
        }
    }
    EXPECT_GT(sessionsWithFailures, 0) << "the fault was never hit";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FlushFault,
    ::testing::Values(Case{"WriteIoErrorOnce", Operation::Write, SQLITE_IOERR_WRITE, false},
                      Case{"WriteIoErrorFromThenOn", Operation::Write, SQLITE_IOERR_WRITE, true},
                      Case{"WriteDiskFullOnce", Operation::Write, SQLITE_FULL, false},
                      Case{"WriteDiskFullFromThenOn", Operation::Write, SQLITE_FULL, true},
                      Case{"SyncIoErrorOnce", Operation::Sync, SQLITE_IOERR_FSYNC, false},
                      Case{"SyncIoErrorFromThenOn", Operation::Sync, SQLITE_IOERR_FSYNC, true},
                      Case{"LockBusyOnce", Operation::Lock, SQLITE_BUSY, false},
                      Case{"LockBusyFromThenOn", Operation::Lock, SQLITE_BUSY, true},
                      Case{"LockIoErrorOnce", Operation::Lock, SQLITE_IOERR_LOCK, false},
                      Case{"LockIoErrorFromThenOn", Operation::Lock, SQLITE_IOERR_LOCK, true},
                      // A lock of the log's index is busy only for a moment
                      // (SQLite retries a busy one for about ten seconds
                      // before it gives up), so it is busy once, not on.
                      Case{"IndexLockBusyOnce", Operation::IndexLock, SQLITE_BUSY, false},
                      Case{"IndexLockIoErrorOnce", Operation::IndexLock, SQLITE_IOERR_SHMLOCK, false},
                      Case{"IndexLockIoErrorFromThenOn", Operation::IndexLock, SQLITE_IOERR_SHMLOCK, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
