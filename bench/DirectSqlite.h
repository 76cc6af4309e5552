#pragma once
// The saved state's write made the plain way with SQLite, for benchmarks that
// hold the store's flush against it.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>

namespace bench {

// The keys of the plain table, as many as a store late in the game holds.
constexpr int STORE_KEYS = 300;

// A fresh temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tapstage-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The same table written the plain way: WAL, the store's sync level, SQLite's
// own folding of the log, and three prepared upserts in one transaction.
class DirectSqlite {
public:
    DirectSqlite() {
        const std::string path = folder_.path() + "/direct.sqlite";
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE kv(key TEXT PRIMARY KEY, value)",
                     nullptr, nullptr, nullptr);
        for (const auto& [statement, sql] :
             {std::pair{&upsert_,
                        "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
                        "value = excluded.value"},
              std::pair{&begin_, "BEGIN"}, std::pair{&commit_, "COMMIT"}}) {
            sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        }
        step(begin_);
        for (int i = 0; i < STORE_KEYS; ++i) {
            const std::string key = "key_" + std::to_string(i);
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(upsert_, 2, i);
            step(upsert_);
        }
        step(commit_);
    }
    ~DirectSqlite() {
        for (sqlite3_stmt* statement : {upsert_, begin_, commit_}) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(db_);
    }

    void writeThree(const std::string* keys, const std::string* values) {
        step(begin_);
        for (int i = 0; i < 3; ++i) {
            sqlite3_bind_text(upsert_, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 2, values[i].data(), static_cast<int>(values[i].size()),
                              SQLITE_STATIC);
            step(upsert_);
        }
        step(commit_);
    }

private:
    static void step(sqlite3_stmt* statement) {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }

    ScratchFolder folder_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

}  // namespace bench
