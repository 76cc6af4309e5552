// A real save of a few hundred rows with one page of its table or of its key
// index overwritten with garbage, on a roomy disk and on one with 8 to 588 KB
// free: every row that is not on the damaged page is read at launch and
// carried into a fresh file (at once, or once there is room for it), the log
// says how many rows were kept, and the damaged file is kept aside as it was.
// One CTest entry per page and disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/engine/files/LogCapture.h"
#include "tests/engine/storage/FileDamage.h"
#include "tests/faults/storage/FaultVfs.h"
#include "tests/faults/storage/FaultVfsStoreFixture.h"

using faults::FaultVfs;
using testing_support::DirectConnection;
using testing_support::FaultVfsStoreFixture;
using testing_support::LogCapture;
using testing_support::overwriteAt;
using testing_support::randomBytes;

namespace {

constexpr int FILLER_ROWS = 400;
constexpr int64_t EPOCH = 1800000000;

enum class Page { TableFirstLeaf, TableMiddleLeaf, TableLastLeaf, IndexFirstLeaf, IndexLastLeaf, IndexRoot };

struct PageCase {
    const char* name;
    Page page;
};
const PageCase PAGES[] = {
    {"table_first_leaf", Page::TableFirstLeaf}, {"table_middle_leaf", Page::TableMiddleLeaf},
    {"table_last_leaf", Page::TableLastLeaf},   {"index_first_leaf", Page::IndexFirstLeaf},
    {"index_last_leaf", Page::IndexLastLeaf},   {"index_root", Page::IndexRoot},
};

struct DiskCase {
    const char* name;
    int64_t freeBytes;  // -1: no limit
};
const DiskCase DISKS[] = {
    {"roomy_disk", -1},
    {"8_kb_free", 8 << 10},
    {"64_kb_free", 64 << 10},
    {"588_kb_free", 588 << 10},
};

void PrintTo(const PageCase& page, std::ostream* out) {
    *out << page.name;
}
void PrintTo(const DiskCase& disk, std::ostream* out) {
    *out << disk.name;
}

using Param = std::tuple<PageCase, DiskCase>;

// Every row as its value's text, the way the file holds it.
using Rows = std::map<std::string, std::string>;

class DamagedPage : public FaultVfsStoreFixture, public ::testing::WithParamInterface<Param> {
protected:
    // A save past the tutorial, its own keys first (so on the table's first
    // page), then filler rows; closed, so the file holds every page.
    Rows writeSave() {
        Rows rows;
        const auto put = [&rows](const std::string& key, const std::string& text) {
            store().setStringForKey(key.c_str(), text);
            rows[key] = text;
        };
        store().setBoolForKey("tutorial_end", true);
        rows["tutorial_end"] = "1";
        put("tap_count", "40");
        put("current_count", "5000.000000");
        for (int n = 1; n <= 10; ++n) {
            char key[16];
            std::snprintf(key, sizeof key, "class%02d_count", n);
            store().setIntegerForKey(key, n + 10);
            rows[key] = std::to_string(n + 10);
        }
        for (int i = 0; i < FILLER_ROWS; ++i) {
            char key[24];
            std::snprintf(key, sizeof key, "filler_%03d", i);
            put(key, "value of row " + std::to_string(i));
        }
        store().flush();
        reopen();
        return rows;
    }

    // The page to damage and how many table rows it holds.
    std::pair<int, int> pageOf(Page page) {
        DirectConnection shell(databasePath());
        const auto leaves = [&shell](const char* btree, const char* which) {
            return shell.query(std::string("SELECT pageno || ' ' || ncell FROM dbstat WHERE name='") + btree +
                               "' AND pagetype='leaf' ORDER BY path " + which);
        };
        std::string found;
        switch (page) {
            case Page::TableFirstLeaf:
                found = leaves("kv", "LIMIT 1");
                break;
            case Page::TableMiddleLeaf:
                found = leaves("kv",
                               "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM dbstat WHERE name='kv' AND "
                               "pagetype='leaf')");
                break;
            case Page::TableLastLeaf:
                found = leaves("kv", "DESC LIMIT 1");
                break;
            case Page::IndexFirstLeaf:
                found = leaves("sqlite_autoindex_kv_1", "LIMIT 1") + " index";
                break;
            case Page::IndexLastLeaf:
                found = leaves("sqlite_autoindex_kv_1", "DESC LIMIT 1") + " index";
                break;
            case Page::IndexRoot:
                EXPECT_EQ(shell.query("SELECT pagetype FROM dbstat WHERE path='/' AND "
                                      "name='sqlite_autoindex_kv_1'"),
                          "internal");
                found = shell.query("SELECT rootpage FROM sqlite_master WHERE name='sqlite_autoindex_kv_1'") +
                        " 0 index";
                break;
        }
        int number = 0;
        int cells = 0;
        char kind[8] = "";
        EXPECT_GE(std::sscanf(found.c_str(), "%d %d %7s", &number, &cells, kind), 2) << found;
        EXPECT_GE(std::stoi(shell.query("SELECT count(*) FROM dbstat WHERE name='kv' AND pagetype='leaf'")),
                  3)
            << "a table of several pages";
        return {number, std::string(kind) == "index" ? 0 : cells};
    }
};

TEST_P(DamagedPage, EveryRowOffTheDamagedPageIsKept) {
    const auto& [pageCase, disk] = GetParam();
    const Rows written = writeSave();
    const auto [page, rowsOnPage] = pageOf(pageCase.page);
    const size_t kept = written.size() - static_cast<size_t>(rowsOnPage);
    overwriteAt(databasePath(), static_cast<long>(page - 1) * 4096,
                randomBytes(4096, static_cast<uint32_t>(page)));
    const std::string damaged = folder.read("savedata.sqlite");
    if (disk.freeBytes >= 0) {
        FaultVfs::limitSpace(folder.path(), static_cast<int64_t>(damaged.size()) + disk.freeBytes);
    }
    engine::Clock::setFixed(EPOCH);
    LogCapture log;

    // What the launch reads: every row off the damaged page, none other.
    size_t read = 0;
    for (const auto& [key, value] : written) {
        if (store().hasKey(key.c_str())) {
            ++read;
            EXPECT_EQ(store().describeValue(key.c_str()).value_or("<none>"), value) << key;
        }
    }
    EXPECT_EQ(read, kept);
    if (pageCase.page != Page::TableFirstLeaf) {
        EXPECT_TRUE(store().getBoolForKey("tutorial_end"));
        EXPECT_EQ(store().getStringForKey("tap_count"), "40");
        EXPECT_EQ(store().getIntegerForKey("class10_count"), 20);
    }

    // Room enough again: the next flush carries them into a fresh file.
    FaultVfs::limitSpace("", -1);
    store().setStringForKey("played_on", "yes");
    store().flush();
    store().settle();
    reopen();
    EXPECT_TRUE(folder.read("savedata.sqlite.broken-" + std::to_string(EPOCH)) == damaged)
        << "the damaged file is kept as it was";
    bool told = false;
    for (const std::string& line : log.problems()) {
        told |= line.find(std::to_string(kept) + " rows") != std::string::npos &&
                line.find("carried into a fresh file") != std::string::npos;
    }
    EXPECT_TRUE(told) << "the log says how many rows were kept";

    DirectConnection shell(databasePath());
    EXPECT_EQ(shell.query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(shell.query("SELECT count(*) FROM kv"), std::to_string(kept + 1));
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='played_on'"), "yes");
    if (pageCase.page != Page::TableFirstLeaf) {
        EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='tap_count'"), "40");
        EXPECT_EQ(shell.query("SELECT typeof(value) FROM kv WHERE key='tutorial_end'"), "integer");
    }
}

std::string caseName(const ::testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) + "_on_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, DamagedPage,
                         ::testing::Combine(::testing::ValuesIn(PAGES), ::testing::ValuesIn(DISKS)),
                         caseName);

}  // namespace
