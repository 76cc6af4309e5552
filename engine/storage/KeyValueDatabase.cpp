#include "engine/storage/KeyValueDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/TableSalvage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The log is folded into the file every 100 pages (about 400 KB) rather than
// SQLite's 1000, so that a nearly full disk still has room for it. Writes
// that come faster than folds end (each appends behind the fold, so the log
// never starts afresh) wait for one at SQLite's own 1000 pages. A log made
// longer than that by one large write is cut back to about 1000 pages after
// the fold; a shorter one keeps its length, since giving its blocks back to
// the disk and taking them again at every burst of writes cost the writer
// more than the writes. A write that finds the disk full empties the log
// first (write()), so the space kept is never what stops a flush.
constexpr int FOLD_PAGES = 100;
constexpr int MAX_LOG_PAGES = 1000;
const char* const SETUP_SQL[] = {
    "PRAGMA synchronous=NORMAL",
    "PRAGMA journal_size_limit=4718592",
};
// Waits this long or more are the launch's, and worth a line in the log.
constexpr int LOGGED_WAIT_MS = 500;

const char* const CREATE_SQL = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)";
const char* const LOAD_SQL = "SELECT key, value FROM kv";
const char* const UPSERT_SQL =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
const char* const DELETE_SQL = "DELETE FROM kv WHERE key = ?1";
// The rows of a damaged file are written here first, then renamed into place.
const char* const SALVAGE_SUFFIX = ".salvage";

int execute(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    bool first = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (first && firstColumn) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool holdsData(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return !ec && size > 0;
}

void removeFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Renames `from` to `to` when it exists; a companion file that cannot be
// moved is removed, since SQLite would replay a stale log into a fresh file.
void moveCompanion(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) {
        return;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        fs::remove(from, ec);
    }
}

// Returns the new name, or the empty text when the file could not be moved.
std::string moveAside(const std::string& path) {
    const std::string base = path + ".broken-" + std::to_string(Clock::now());
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        return std::string();
    }
    moveCompanion(path + "-wal", target + "-wal");
    moveCompanion(path + "-shm", target + "-shm");
    return target;
}

// A salvage cut short after the damaged file was set aside left the finished
// copy under its temporary name; one cut short before that left a copy that
// is made again.
void finishSalvage(const std::string& path) {
    const std::string copy = path + SALVAGE_SUFFIX;
    std::error_code ec;
    if (!fs::exists(copy, ec)) {
        return;
    }
    if (!fs::exists(path, ec) && !fs::exists(copy + "-journal", ec) &&
        std::rename(copy.c_str(), path.c_str()) == 0) {
        logInfo("saved state '%s': a salvaged copy left by an interrupted run was put in place",
                path.c_str());
        return;
    }
    removeFile(copy);
    removeFile(copy + "-journal");
}

// SQLite reads "?", "#" and "%" in a file name given as a URI as syntax.
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        switch (c) {
            case '%':
                uri += "%25";
                break;
            case '?':
                uri += "%3f";
                break;
            case '#':
                uri += "%23";
                break;
            default:
                uri += c;
        }
    }
    return uri;
}

void bindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    const std::string& text = value.text();
    switch (value.getKind()) {
        case StoredValue::Kind::Integer:
            sqlite3_bind_int64(statement, index, value.integer());
            break;
        case StoredValue::Kind::Real:
            sqlite3_bind_double(statement, index, value.real());
            break;
        case StoredValue::Kind::Text:
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            break;
        case StoredValue::Kind::Blob:
            sqlite3_bind_blob(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            break;
    }
}

int bindRow(sqlite3_stmt* statement, const std::string& key, const StoredValue* value) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        bindValue(statement, 2, *value);
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

// Every row of `sql` (key, value); a NULL value counts as no value.
int loadRows(sqlite3* db, const char* sql, std::vector<KeyValueDatabase::Row>& rows) {
    rows.clear();
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (std::optional<KeyValueDatabase::Row> row = rowAt(select, 0)) {
            rows.push_back(std::move(*row));
        }
    }
    // Finalizing keeps a failed step's code and message on the connection for the caller.
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Checks and reads a file through a connection that writes nothing. A
// damaged file is read as far as it can be, since it cannot be set aside
// from here.
bool readChecked(sqlite3* reader, std::vector<KeyValueDatabase::Row>& rows) {
    std::string check;
    if (execute(reader, "PRAGMA integrity_check(1)", &check) != SQLITE_OK) {
        return false;
    }
    std::string tables;
    if (execute(reader, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='kv'", &tables) !=
        SQLITE_OK) {
        return false;
    }
    if (tables == "0") {
        rows.clear();
        return true;
    }
    if (check == "ok") {
        return loadRows(reader, LOAD_SQL, rows) == SQLITE_OK;
    }
    SalvagedTable salvaged = salvageTable(reader);
    rows = std::move(salvaged.rows);
    return salvaged.readable;
}

bool folderIsReadOnly(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return access(folder.empty() ? "." : folder.c_str(), W_OK) != 0;
}

// Reads the rows of a file that cannot be opened for writing, alongside any
// other program that reads it. The shared memory of the log may be
// impossible to create (full disk, read-only folder); in a read-only folder
// the file alone is enough when there is no log to replay.
bool readWithoutWriting(const std::string& path, std::vector<KeyValueDatabase::Row>& rows) {
    std::vector<std::string> ways = {fileUri(path) + "?mode=ro", fileUri(path) + "?mode=ro&readonly_shm=1"};
    // Nothing can be writing a file in a folder nobody can write.
    if (!holdsData(path + "-wal") && folderIsReadOnly(path)) {
        ways.push_back(fileUri(path) + "?mode=ro&immutable=1");
    }
    for (const std::string& way : ways) {
        sqlite3* reader = nullptr;
        bool read = false;
        if (sqlite3_open_v2(way.c_str(), &reader,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(reader, KeyValueDatabase::WRITE_LOCK_WAIT_MS);
            read = readChecked(reader, rows);
        }
        sqlite3_close(reader);
        if (read) {
            return true;
        }
    }
    rows.clear();
    return false;
}

// A copy of the rows in a new file of the store's format, complete on disk
// before it is used; false (and nothing left behind) when it cannot be written.
bool writeFreshFile(const std::string& path, const std::vector<KeyValueDatabase::Row>& rows) {
    removeFile(path);
    removeFile(path + "-journal");
    sqlite3* fresh = nullptr;
    sqlite3_stmt* insert = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &fresh,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                              nullptr) == SQLITE_OK &&
              execute(fresh, "BEGIN") == SQLITE_OK && execute(fresh, CREATE_SQL) == SQLITE_OK &&
              sqlite3_prepare_v2(fresh, UPSERT_SQL, -1, &insert, nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        ok = bindRow(insert, rows[i].first, &rows[i].second) == SQLITE_DONE;
    }
    sqlite3_finalize(insert);
    ok = ok && execute(fresh, "COMMIT") == SQLITE_OK;
    sqlite3_close(fresh);
    if (!ok) {
        removeFile(path);
        removeFile(path + "-journal");
    }
    return ok;
}

// What a salvage that could not read everything lost, for its log line.
std::string lostRowsText(const SalvagedTable& table) {
    if (table.keysLost == 0) {
        return "the rows on its damaged pages are lost";
    }
    return std::to_string(table.keysLost) + (table.keysLost == 1 ? " key" : " keys") +
           " named by its index could not be read and are lost";
}

}  // namespace

KeyValueDatabase::~KeyValueDatabase() {
    close();
}

void KeyValueDatabase::close() {
    folder_.stop();
    watch_.stop();
    foldAskedAt_ = 0;
    for (sqlite3_stmt** statement : {&upsert_, &remove_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

int KeyValueDatabase::onCommit(void* data, sqlite3*, const char*, int pages) {
    // Runs inside a commit, on the game's thread.
    auto* self = static_cast<KeyValueDatabase*>(data);
    if (!self->folder_.isRunning()) {
        if (pages >= FOLD_PAGES) {
            sqlite3_wal_checkpoint_v2(self->db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        return SQLITE_OK;
    }
    if (pages < self->foldAskedAt_) {
        self->foldAskedAt_ = 0;  // the log has started afresh
    }
    if (pages >= MAX_LOG_PAGES) {
        // This write waits for one fold while nothing is appended.
        self->folder_.foldNow();
    } else if (pages - self->foldAskedAt_ >= FOLD_PAGES) {
        // Once per 100 new pages: a fold that met writes leaves the log
        // long, and folding again at once would only compete with them.
        self->foldAskedAt_ = pages;
        self->folder_.requestFold();
    }
    return SQLITE_OK;
}

void KeyValueDatabase::startFolding() {
    std::string error;
    if (!folder_.start(sqlite3_db_filename(db_, "main"), error)) {
        logWarn("saved state '%s': the log is folded on the game's thread (%s)", lockWait_.path->c_str(),
                error.c_str());
    }
}

int KeyValueDatabase::waitForLock(void* data, int) {
    auto* wait = static_cast<LockWait*>(data);
    const auto now = std::chrono::steady_clock::now();
    if (!wait->waiting) {
        wait->waiting = true;
        wait->start = now;
        if (wait->limitMs >= LOGGED_WAIT_MS) {
            logWarn("saved state '%s' is locked by another program; waiting up to %d ms for it",
                    wait->path->c_str(), wait->limitMs);
        }
    }
    if (now - wait->start >= std::chrono::milliseconds(wait->limitMs)) {
        return 0;
    }
    sqlite3_sleep(2);
    return 1;
}

KeyValueDatabase::OpenResult KeyValueDatabase::open(const std::string& path, int lockWaitMs) {
    OpenResult result;
    result.outcome = openFile(path, lockWaitMs, result);
    if (result.outcome != Outcome::Opened) {
        close();
    }
    if (lockWait_.waiting && lockWaitMs >= LOGGED_WAIT_MS && result.outcome == Outcome::Opened) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - lockWait_.start);
        logInfo("saved state '%s' was read after waiting %lld ms for the lock", path.c_str(),
                static_cast<long long>(waited.count()));
    }
    return result;
}

KeyValueDatabase::Outcome KeyValueDatabase::openFile(const std::string& path, int lockWaitMs,
                                                     OpenResult& result) {
    close();
    finishSalvage(path);
    const bool holdsSave = holdsData(path);
    const Step step = openWritable(path, lockWaitMs, result.rows, result.error);
    if (step == Step::Damaged) {
        return replaceDamaged(path, lockWaitMs, result);
    }
    return settle(step, path, holdsSave, result);
}

KeyValueDatabase::Step KeyValueDatabase::fail(int code, std::string& error) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // The log's shared index cannot grow on a full disk either.
    const int extended = db_ ? sqlite3_extended_errcode(db_) : code;
    if ((code & 0xff) == SQLITE_FULL || extended == SQLITE_IOERR_SHMSIZE) {
        error = "the disk is full";
    }
    Step step = Step::Failed;
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            // A damaged file stays open until it has been read and moved aside.
            return Step::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            step = Step::Busy;
            break;
        case SQLITE_READONLY:
            step = Step::ReadOnly;
            break;
        default:
            break;
    }
    close();
    return step;
}

KeyValueDatabase::Step KeyValueDatabase::openWritable(const std::string& path, int lockWaitMs,
                                                      std::vector<Row>& rows, std::string& error) {
    close();
    rows.clear();
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc, error);
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        close();
        return Step::ReadOnly;
    }
    // Until the file has passed its checks, closing the connection leaves
    // the file and its log exactly as they were found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    lockWait_ = LockWait{&path, lockWaitMs, false, {}};
    sqlite3_busy_handler(db_, &KeyValueDatabase::waitForLock, &lockWait_);
    // quick_check misses rows that their index does not list, which lose
    // their keys to the next write.
    std::string check;
    if ((rc = execute(db_, "PRAGMA integrity_check(1)", &check)) != SQLITE_OK) {
        return fail(rc, error);
    }
    if (check != "ok") {
        error = "integrity check: " + check;
        return Step::Damaged;
    }
    if ((rc = execute(db_, CREATE_SQL)) != SQLITE_OK) {
        return fail(rc, error);
    }
    if ((rc = loadRows(db_, LOAD_SQL, rows)) != SQLITE_OK) {
        // A table of another shape fails here with a plain error.
        if ((rc & 0xff) == SQLITE_ERROR) {
            error = sqlite3_errmsg(db_);
            return Step::Damaged;
        }
        return fail(rc, error);
    }
    return prepareForWriting(error);
}

KeyValueDatabase::Step KeyValueDatabase::prepareForWriting(std::string& error) {
    std::string mode;
    int rc = execute(db_, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) {
        return fail(rc, error);
    }
    if (mode != "wal") {
        logWarn("saved state '%s': write-ahead log unavailable, using journal mode '%s'",
                lockWait_.path->c_str(), mode.c_str());
    }
    for (const char* sql : SETUP_SQL) {
        if ((rc = execute(db_, sql)) != SQLITE_OK) {
            return fail(rc, error);
        }
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, UPSERT_SQL}, {&remove_, DELETE_SQL},   {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},   {&rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        if ((rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr)) !=
            SQLITE_OK) {
            return fail(rc, error);
        }
    }
    // From here on a lock costs the frame at most a few milliseconds; the
    // write is tried again at the next flush.
    sqlite3_busy_timeout(db_, WRITE_LOCK_WAIT_MS);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Replaces SQLite's own folding, which would sync the disk inside a flush.
    sqlite3_wal_hook(db_, &KeyValueDatabase::onCommit, this);
    watch_.start(sqlite3_db_filename(db_, "main"));
    if (mode == "wal") {
        startFolding();
    }
    return Step::Done;
}

KeyValueDatabase::Outcome KeyValueDatabase::settle(Step step, const std::string& path, bool holdsSave,
                                                   OpenResult& result) {
    if (step == Step::Done) {
        return Outcome::Opened;
    }
    close();
    if (!holdsSave) {
        return Outcome::NoFile;
    }
    if (step == Step::Failed && folderIsReadOnly(path)) {
        step = Step::ReadOnly;
    }
    if (!readWithoutWriting(path, result.rows)) {
        return Outcome::Unreadable;
    }
    return step == Step::ReadOnly ? Outcome::ReadOnly : Outcome::NotWritable;
}

KeyValueDatabase::Outcome KeyValueDatabase::replaceDamaged(const std::string& path, int lockWaitMs,
                                                           OpenResult& result) {
    const std::string damage = result.error;
    SalvagedTable table = db_ ? salvageTable(db_) : SalvagedTable();
    std::vector<Row>& salvaged = table.rows;
    const bool readable = table.readable;
    const std::string copy = path + SALVAGE_SUFFIX;
    const bool copied = readable && writeFreshFile(copy, salvaged);
    if (readable && !copied) {
        // Set aside, the rows would be lost until the disk has room again.
        close();
        result.rows = std::move(salvaged);
        result.error = "it is damaged (" + damage + ") and there is no room for a repaired copy";
        return Outcome::NotWritable;
    }
    const std::string aside = moveAside(path);
    close();
    if (aside.empty()) {
        removeFile(copy);
        result.rows = std::move(salvaged);
        result.error = "it is damaged (" + damage + ") and cannot be moved aside";
        return readable ? Outcome::NotWritable : Outcome::Unreadable;
    }
    const bool repaired = copied && std::rename(copy.c_str(), path.c_str()) == 0;
    if (repaired && table.complete) {
        logError("saved state '%s' is damaged (%s); kept as '%s', its %zu rows carried into a fresh file",
                 path.c_str(), damage.c_str(), aside.c_str(), salvaged.size());
    } else if (repaired) {
        logError(
            "saved state '%s' is damaged (%s); kept as '%s', the %zu rows that could still be read carried "
            "into a fresh file; %s",
            path.c_str(), damage.c_str(), aside.c_str(), salvaged.size(), lostRowsText(table).c_str());
    } else {
        logError("saved state '%s' is damaged (%s); kept as '%s', starting with an empty store", path.c_str(),
                 damage.c_str(), aside.c_str());
    }
    const Step step = openWritable(path, lockWaitMs, result.rows, result.error);
    return settle(step == Step::Damaged ? Step::Failed : step, path, repaired, result);
}

int KeyValueDatabase::stepOnce(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

int KeyValueDatabase::bindAndStep(const Change& change) {
    return bindRow(change.value ? upsert_ : remove_, *change.key, change.value);
}

int KeyValueDatabase::apply(const std::vector<Change>& changes, std::string& error) {
    int rc = stepOnce(begin_);
    for (size_t i = 0; rc == SQLITE_DONE && i < changes.size(); ++i) {
        rc = bindAndStep(changes[i]);
    }
    if (rc == SQLITE_DONE) {
        rc = stepOnce(commit_);
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) {
            stepOnce(rollback_);
        }
    }
    return rc;
}

KeyValueDatabase::WriteResult KeyValueDatabase::write(const std::vector<Change>& changes,
                                                      std::string& error) {
    if (!db_) {
        error = "the store is not open";
        return WriteResult::Failed;
    }
    int rc = apply(changes, error);
    if ((rc & 0xff) == SQLITE_FULL) {
        // The log itself may be what fills the disk: folded into the file
        // and emptied, it makes room for the write.
        truncateLog();
        rc = apply(changes, error);
    }
    switch (rc & 0xff) {
        case SQLITE_DONE:
            return WriteResult::Written;
        case SQLITE_FULL:
            return WriteResult::NoSpace;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return WriteResult::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return WriteResult::Damaged;
        default:
            return WriteResult::Failed;
    }
}

void KeyValueDatabase::truncateLog() {
    if (folder_.isRunning()) {
        folder_.truncate();
    } else if (db_) {
        execute(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
}

bool KeyValueDatabase::fileWasReplaced() {
    if (!db_) {
        return false;
    }
    if (watch_.isWatching()) {
        return watch_.moved();
    }
    int moved = 0;
    return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}

void KeyValueDatabase::abandonReplaced() {
    if (!db_) {
        return;
    }
    const std::string path = sqlite3_db_filename(db_, "main");
    folder_.stop();
    // Folding the log into a file nobody can reach would only cost a sync.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    removeFile(path + "-wal");
    removeFile(path + "-shm");
}

}  // namespace engine
