#pragma once
// A fresh writable folder per test, with the store closed before and after.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/engine/files/ScratchFolder.h"

namespace testing_support {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance().setWritablePath(folder.path());
    }
    void TearDown() override {
        engine::UserDefault::destroyInstance();
        engine::Clock::useSystem();
    }

    static engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }
    static void reopen() { engine::UserDefault::destroyInstance(); }
    std::string databasePath() const { return folder.file("savedata.sqlite"); }

    ScratchFolder folder;
};

// A direct connection to the store's file, to see what the sqlite3 shell would see.
class DirectConnection {
public:
    explicit DirectConnection(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path;
        }
    }
    ~DirectConnection() { sqlite3_close(db_); }
    DirectConnection(const DirectConnection&) = delete;
    DirectConnection& operator=(const DirectConnection&) = delete;

    // The first column of the first row as text, or "<none>" when there is no row.
    std::string query(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<none>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return "<error: " + std::string(sqlite3_errmsg(db_)) + ">";
        }
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result = text ? reinterpret_cast<const char*>(text) : "<null>";
        } else if (rc != SQLITE_DONE) {
            result = "<error: " + std::string(sqlite3_errmsg(db_)) + ">";
        }
        sqlite3_finalize(statement);
        return result;
    }
    bool execute(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace testing_support
