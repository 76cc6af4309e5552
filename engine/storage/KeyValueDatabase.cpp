#include "engine/storage/KeyValueDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Nothing else writes the file in normal play; the wait only covers a
// second copy of the program or a shell inspecting the file.
constexpr int BUSY_TIMEOUT_MS = 250;

const char* const UPSERT_SQL =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
const char* const DELETE_SQL = "DELETE FROM kv WHERE key = ?1";

bool isDamage(int rc) {
    const int code = rc & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

// Runs one statement to its end; the first column of the first row goes to `firstColumn`.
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

}  // namespace

KeyValueDatabase::~KeyValueDatabase() {
    close();
}

void KeyValueDatabase::close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = nullptr;
    remove_ = nullptr;
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

std::string KeyValueDatabase::lastError() const {
    return db_ ? sqlite3_errmsg(db_) : "the store is not open";
}

bool KeyValueDatabase::open(const std::string& path, std::vector<Row>& rows, std::string& error) {
    rows.clear();
    const Outcome outcome = tryOpen(path, rows, error);
    if (outcome != Outcome::Damaged) {
        return outcome == Outcome::Opened;
    }
    const std::string aside = moveAside(path);
    close();
    rows.clear();
    if (aside.empty()) {
        error = "it is damaged (" + error + ") and cannot be moved aside";
        return false;
    }
    logError("saved state '%s' is damaged (%s); kept as '%s', starting with an empty store", path.c_str(),
             error.c_str(), aside.c_str());
    return tryOpen(path, rows, error) == Outcome::Opened;
}

KeyValueDatabase::Outcome KeyValueDatabase::tryOpen(const std::string& path, std::vector<Row>& rows,
                                                    std::string& error) {
    close();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    // Each failed step below answers whether the file itself is at fault
    // (moved aside) or only out of reach for now (kept, retried later).
    // A damaged file stays open until it has been moved aside: closing the
    // last connection would delete or fold in its -wal file first.
    auto fail = [&](int code, bool schemaStep) {
        error = lastError();
        if (isDamage(code) || (schemaStep && (code & 0xff) == SQLITE_ERROR)) {
            return Outcome::Damaged;
        }
        close();
        return Outcome::Unavailable;
    };
    if (rc != SQLITE_OK) {
        return fail(rc, false);
    }
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);

    // Every check runs before the switch to write-ahead logging, so that a
    // damaged file is kept aside exactly as it was found.
    std::string check;
    if ((rc = execute(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) {
        return fail(rc, false);
    }
    if (check != "ok") {
        error = "integrity check: " + check;
        return Outcome::Damaged;
    }
    if ((rc = execute(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)")) != SQLITE_OK) {
        return fail(rc, false);
    }
    if (!loadRows(rows)) {
        return fail(sqlite3_errcode(db_), true);
    }
    std::string mode;
    if ((rc = execute(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) {
        return fail(rc, false);
    }
    if (mode != "wal") {
        logWarn("saved state '%s': write-ahead log unavailable, using journal mode '%s'", path.c_str(),
                mode.c_str());
    }
    if ((rc = execute(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) {
        return fail(rc, false);
    }
    if ((rc = sqlite3_prepare_v3(db_, UPSERT_SQL, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr)) !=
            SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db_, DELETE_SQL, -1, SQLITE_PREPARE_PERSISTENT, &remove_, nullptr)) !=
            SQLITE_OK) {
        return fail(rc, true);
    }
    return Outcome::Opened;
}

bool KeyValueDatabase::loadRows(std::vector<Row>& rows) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &select, nullptr) != SQLITE_OK) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        if (!key) {
            continue;
        }
        std::string name(reinterpret_cast<const char*>(key),
                         static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER:
                rows.emplace_back(name, StoredValue::ofInteger(sqlite3_column_int64(select, 1)));
                break;
            case SQLITE_FLOAT:
                rows.emplace_back(name, StoredValue::ofReal(sqlite3_column_double(select, 1)));
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(select, 1));
                const auto size = static_cast<size_t>(sqlite3_column_bytes(select, 1));
                rows.emplace_back(name, StoredValue::ofText(std::string(text ? text : "", text ? size : 0)));
                break;
            }
            default:
                logDebug("saved state: key '%s' holds no value, left out", name.c_str());
                break;
        }
    }
    // Finalizing keeps a failed step's code and message on the connection for the caller.
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

bool KeyValueDatabase::bindAndStep(const Change& change) {
    sqlite3_stmt* statement = change.value ? upsert_ : remove_;
    sqlite3_bind_text(statement, 1, change.key->data(), static_cast<int>(change.key->size()), SQLITE_STATIC);
    if (const StoredValue* value = change.value) {
        switch (value->getKind()) {
            case StoredValue::Kind::Integer:
                sqlite3_bind_int64(statement, 2, value->integer());
                break;
            case StoredValue::Kind::Real:
                sqlite3_bind_double(statement, 2, value->real());
                break;
            case StoredValue::Kind::Text:
                sqlite3_bind_text(statement, 2, value->text().data(), static_cast<int>(value->text().size()),
                                  SQLITE_STATIC);
                break;
        }
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool KeyValueDatabase::write(const std::vector<Change>& changes, std::string& error) {
    if (!db_) {
        error = lastError();
        return false;
    }
    if (execute(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
        error = lastError();
        return false;
    }
    bool ok = true;
    for (const Change& change : changes) {
        if (!bindAndStep(change)) {
            ok = false;
            break;
        }
    }
    if (ok && execute(db_, "COMMIT") != SQLITE_OK) {
        ok = false;
    }
    if (!ok) {
        error = lastError();
        if (!sqlite3_get_autocommit(db_)) {
            execute(db_, "ROLLBACK");
        }
    }
    return ok;
}

}  // namespace engine
