#pragma once
// The SQLite file behind the key-value store: table kv(key TEXT PRIMARY KEY,
// value) in WAL mode. Opening checks the file and moves a damaged one aside;
// writing applies a batch of changes in one transaction.

#include <string>
#include <utility>
#include <vector>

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

    KeyValueDatabase() = default;
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;
    ~KeyValueDatabase();

    // Opens (or creates) the file and reads every row. A file that is no
    // database or fails its checks is renamed to "<path>.broken-<epoch>"
    // (with its -wal and -shm files) and a fresh one is created. False when
    // no usable file could be opened (a folder that cannot be written...);
    // `error` then tells why, and `rows` holds whatever was read before the
    // failing step (nothing from a damaged file).
    bool open(const std::string& path, std::vector<Row>& rows, std::string& error);
    bool isOpen() const { return db_ != nullptr; }
    void close();

    // All changes or none; false with `error` when the transaction failed.
    bool write(const std::vector<Change>& changes, std::string& error);

private:
    enum class Outcome { Opened, Damaged, Unavailable };

    Outcome tryOpen(const std::string& path, std::vector<Row>& rows, std::string& error);
    bool loadRows(std::vector<Row>& rows);
    bool bindAndStep(const Change& change);
    std::string lastError() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
