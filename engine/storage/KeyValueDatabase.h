#pragma once
// The SQLite file behind the key-value store: table kv(key TEXT PRIMARY KEY,
// value) in WAL mode.
//
// Opening reads every row after `integrity_check`, waiting a while for a lock
// that another program holds. A damaged file is renamed
// "<path>.broken-<epoch>" (with its -wal and -shm files) and every row that
// can still be read from it (TableSalvage.h) is carried into a fresh one;
// while there is no room for that copy, the damaged file stays in place and
// its rows are returned for reading only. A file that can be read but not written (a read-only
// folder, a full disk) is read through a connection that writes nothing.
//
// While the game runs, its folder lock (DataFolderLock) keeps other games
// away; the file itself stays open to other programs' readers. A write
// applies a batch of changes in one transaction through statements prepared
// once for the life of the connection, and is in the log when it returns,
// which a kill of the process cannot undo. Every 100 pages of log (about
// 400 KB) a LogFolder folds the log into the file on a connection of its own,
// so that no write waits for the disk's syncs.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/LogFolder.h"
#include "engine/storage/OpenFileWatch.h"
#include "engine/storage/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueDatabase {
public:
    // A key with its new value, or with none when the key is to be deleted.
    struct Change {
        const std::string* key;
        const StoredValue* value;
    };
    using Row = std::pair<std::string, StoredValue>;

    enum class Outcome {
        Opened,       // rows read; open for writing
        ReadOnly,     // rows read; the file or its folder is read-only
        NotWritable,  // rows read; writing fails for now (disk full, I/O error)
        Unreadable,   // the file is there but could not be read (locked, I/O error)
        NoFile,       // there is no file and none can be created for now
    };
    struct OpenResult {
        Outcome outcome = Outcome::NoFile;
        // What the file holds: filled for Opened, ReadOnly and NotWritable.
        std::vector<Row> rows;
        // Why the file is not open for writing.
        std::string error;
    };

    enum class WriteResult { Written, Busy, NoSpace, Damaged, Failed };

    // How long each operation waits for another program's lock once open.
    static constexpr int WRITE_LOCK_WAIT_MS = 3;

    KeyValueDatabase() = default;
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;
    ~KeyValueDatabase();

    // `lockWaitMs`: how long reading waits for a lock held by another program.
    OpenResult open(const std::string& path, int lockWaitMs);
    bool isOpen() const { return db_ != nullptr; }
    void close();

    // All changes or none, in the log when Written is returned, whatever a
    // fold is doing. A write that fails for lack of space folds the log into
    // the file, empties it and is tried once more.
    WriteResult write(const std::vector<Change>& changes, std::string& error);
    // Folds the write-ahead log into the file and truncates it to nothing
    // (after a fold in progress).
    void truncateLog();
    // True when the path no longer names the open file: it was deleted, its
    // folder removed, or another file put in its place. One fstat while the
    // folder is unchanged, a stat of the path as well after it changed.
    bool fileWasReplaced();
    // Closes a file that was replaced, without folding its log into it, and
    // removes that log from beside the path, so that a file made there anew
    // does not take it for its own.
    void abandonReplaced();

private:
    enum class Step { Done, Damaged, ReadOnly, Busy, Failed };
    struct LockWait {
        const std::string* path = nullptr;
        int limitMs = 0;
        bool waiting = false;
        std::chrono::steady_clock::time_point start;
    };

    Outcome openFile(const std::string& path, int lockWaitMs, OpenResult& result);
    Step openWritable(const std::string& path, int lockWaitMs, std::vector<Row>& rows, std::string& error);
    Step prepareForWriting(std::string& error);
    Outcome settle(Step step, const std::string& path, bool holdsSave, OpenResult& result);
    Outcome replaceDamaged(const std::string& path, int lockWaitMs, OpenResult& result);
    Step fail(int code, std::string& error);
    int stepOnce(sqlite3_stmt* statement);
    int bindAndStep(const Change& change);
    // One transaction of the changes; rolled back (with the reason) when it fails.
    int apply(const std::vector<Change>& changes, std::string& error);
    static int waitForLock(void* data, int attempt);
    static int onCommit(void* data, sqlite3* db, const char* name, int pages);
    void startFolding();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    LockWait lockWait_;
    LogFolder folder_;
    OpenFileWatch watch_;
    // The log's length when a fold was last asked for.
    int foldAskedAt_ = 0;
};

}  // namespace engine
