#pragma once
// Reading the kv table of a damaged file as far as it can still be read.
//
// A page that cannot be read ends a scan at that page. The table is scanned
// forward from its start; past a damaged page the scan picks up again at the
// next row that the key index names (an index entry holds the key and the
// row's rowid) and that can be reached, and the table's end is scanned
// backward. Each damaged page thus loses only the rows it holds, and a
// damaged index page loses nothing, since the table is read without it.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/storage/KeyValueDatabase.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SalvagedTable {
    // The rows read, in rowid order.
    std::vector<KeyValueDatabase::Row> rows;
    // Some of the table could be read (its statements could be made at all).
    bool readable = false;
    // Every scan ran to its end: nothing is missing.
    bool complete = false;
    // Keys that the index names whose rows could not be read.
    size_t keysLost = 0;
};

SalvagedTable salvageTable(sqlite3* db);

// The row at the statement's current step from the key in `keyColumn` and
// the value in the column after it; nothing for a NULL key or value (a NULL
// value is logged: the key reads as never written).
std::optional<KeyValueDatabase::Row> rowAt(sqlite3_stmt* statement, int keyColumn);

}  // namespace engine
