#include "engine/storage/TableSalvage.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

using Row = KeyValueDatabase::Row;

// NOT INDEXED: the table itself, whatever state its index is in.
const char* const FORWARD_SQL =
    "SELECT rowid, key, value FROM kv NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid";
const char* const BACKWARD_SQL =
    "SELECT rowid, key, value FROM kv NOT INDEXED WHERE rowid <= ?1 ORDER BY rowid DESC";
// The index alone (it holds both columns), never the table.
const char* const INDEX_FORWARD_SQL =
    "SELECT key, rowid FROM kv INDEXED BY sqlite_autoindex_kv_1 ORDER BY key";
const char* const INDEX_BACKWARD_SQL =
    "SELECT key, rowid FROM kv INDEXED BY sqlite_autoindex_kv_1 ORDER BY key DESC";

constexpr int64_t FIRST_ROWID = std::numeric_limits<int64_t>::min();
constexpr int64_t LAST_ROWID = std::numeric_limits<int64_t>::max();

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    // Starts again from `rowid`.
    void restart(int64_t rowid) {
        sqlite3_reset(statement_);
        sqlite3_bind_int64(statement_, 1, rowid);
    }
    void restart() { sqlite3_reset(statement_); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

struct Scan {
    size_t rowsRead = 0;
    int64_t lastRowid = 0;
    // The scan reached the end of its range rather than a page it could not read.
    bool reachedEnd = false;
};

class Salvage {
public:
    explicit Salvage(sqlite3* db)
        : forward_(db, FORWARD_SQL),
          backward_(db, BACKWARD_SQL),
          indexForward_(db, INDEX_FORWARD_SQL),
          indexBackward_(db, INDEX_BACKWARD_SQL) {}

    SalvagedTable run() {
        SalvagedTable table;
        if (!forward_.prepared() || !backward_.prepared()) {
            return table;
        }
        table.readable = true;
        Scan scan = readTable(forward_, FIRST_ROWID);
        table.complete = scan.reachedEnd;
        if (!scan.reachedEnd) {
            readIndex(indexForward_);
            readIndex(indexBackward_);
            scan = resumePastDamage(scan);
            if (!scan.reachedEnd) {
                readTable(backward_, LAST_ROWID);
            }
        }
        for (auto& [rowid, row] : rows_) {
            table.rows.push_back(std::move(row));
        }
        table.keysLost = keysLost();
        return table;
    }

private:
    // Scans from `from` until the range ends or a page cannot be read.
    Scan readTable(Statement& statement, int64_t from) {
        statement.restart(from);
        Scan scan;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
            scan.lastRowid = sqlite3_column_int64(statement.get(), 0);
            ++scan.rowsRead;
            if (seen_.insert(scan.lastRowid).second) {
                if (std::optional<Row> row = rowAt(statement.get(), 1)) {
                    rows_.emplace(scan.lastRowid, std::move(*row));
                }
            }
        }
        scan.reachedEnd = rc == SQLITE_DONE;
        statement.restart();
        return scan;
    }

    void readIndex(Statement& statement) {
        if (!statement.prepared()) {
            return;
        }
        statement.restart();
        while (sqlite3_step(statement.get()) == SQLITE_ROW) {
            if (sqlite3_column_type(statement.get(), 0) != SQLITE_NULL) {
                indexed_.insert(sqlite3_column_int64(statement.get(), 1));
            }
        }
        statement.restart();
    }

    // After a scan stopped at a damaged page, scans again from each row the
    // index names beyond it, until one can be reached; and so on past every
    // damaged page. Returns the last scan.
    Scan resumePastDamage(Scan scan) {
        auto next = indexed_.upper_bound(scan.lastRowid);
        while (!scan.reachedEnd && next != indexed_.end()) {
            const int64_t from = *next;
            ++next;
            if (seen_.count(from) != 0) {
                continue;
            }
            const Scan resumed = readTable(forward_, from);
            if (resumed.rowsRead > 0 || resumed.reachedEnd) {
                scan = resumed;
                next = indexed_.upper_bound(scan.lastRowid);
            }
        }
        return scan;
    }

    size_t keysLost() const {
        size_t lost = 0;
        for (const int64_t rowid : indexed_) {
            lost += seen_.count(rowid) == 0 ? 1 : 0;
        }
        return lost;
    }

    Statement forward_;
    Statement backward_;
    Statement indexForward_;
    Statement indexBackward_;
    std::map<int64_t, Row> rows_;
    // Rows read from the table, a NULL value among them.
    std::set<int64_t> seen_;
    // The rowids the index lists, in order.
    std::set<int64_t> indexed_;
};

}  // namespace

SalvagedTable salvageTable(sqlite3* db) {
    return Salvage(db).run();
}

std::optional<Row> rowAt(sqlite3_stmt* statement, int keyColumn) {
    const unsigned char* key = sqlite3_column_text(statement, keyColumn);
    if (!key) {
        return std::nullopt;
    }
    std::string name(reinterpret_cast<const char*>(key),
                     static_cast<size_t>(sqlite3_column_bytes(statement, keyColumn)));
    std::optional<StoredValue> value = StoredValue::fromColumn(statement, keyColumn + 1);
    if (!value) {
        logWarn("saved state: key '%s' holds no value; it reads as never written", name.c_str());
        return std::nullopt;
    }
    return Row(std::move(name), std::move(*value));
}

}  // namespace engine
