// A downloaded settings table ("settings_server.plist") is outside input:
// numbers that are not finite or are huge, and texts of tens of kilobytes,
// each launched and played everywhere. The game plays on with one log line
// naming the key, a finite production rate, and texts cut to a sane length.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "FaultTour.h"
#include "GameHarness.h"
#include "LogCapture.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/SettingsLimits.h"
#include "core/SettingsTable.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

using engine::Value;
using engine::ValueMap;

namespace {

// One replaced entry of the table. `path` holds the map keys from the root down and must not be
// empty; `logged` is the same kind of path joined with slashes, searched for as part of a log
// line.
struct TableCase {
    const char* name;
    std::vector<std::string> path;
    Value value;
    const char* logged;  // the key path the log line names
};

constexpr double INF = std::numeric_limits<double>::infinity();

// Whole phrases of 18 bytes are added until 32768 is reached, so the result is slightly longer:
// 1821 phrases, 32778 bytes.
std::string longText() {
    std::string text;
    while (text.size() < 32 * 1024) {
        text += "A very long line, ";
    }
    return text;
}

// Besides values that are not finite, the list has finite ones that must be reported too: 1e308,
// which still fits a double but overflows when multiplied by 2, and a negative rate.
const std::vector<TableCase>& tableCases() {
    static const std::vector<TableCase> cases = {
        {"fecundity_inf", {"classes", "1", "fecundity"}, Value(INF), "classes/1/fecundity"},
        {"fecundity_minus_inf", {"classes", "1", "fecundity"}, Value(-INF), "classes/1/fecundity"},
        {"fecundity_nan", {"classes", "2", "fecundity"}, Value(std::nan("")), "classes/2/fecundity"},
        {"fecundity_huge", {"classes", "1", "fecundity"}, Value(1e308), "classes/1/fecundity"},
        {"fecundity_negative", {"classes", "1", "fecundity"}, Value(-5.0), "classes/1/fecundity"},
        {"class_mag_inf", {"item", "class", "mag"}, Value(INF), "item/class/mag"},
        {"class_mag_huge", {"item", "class", "mag"}, Value(1e308), "item/class/mag"},
        {"bonus_huge", {"production", "1", "bonus"}, Value(1e308), "production/1/bonus"},
        {"boost_mag_huge", {"item", "boost", "0", "effect_mag"}, Value(1e308), "item/boost/0/effect_mag"},
        {"boost_time_huge", {"item", "boost", "0", "effect_time"}, Value(1e308), "item/boost/0/effect_time"},
        {"count_unit_long", {"common", "count_unit"}, Value(longText()), "common/count_unit"},
        {"class_name_long", {"classes", "1", "name"}, Value(longText()), "classes/1/name"},
        {"dialog_text_long", {"classes", "dialog_text2"}, Value(longText()), "classes/dialog_text2"},
    };
    return cases;
}

// GoogleTest finds this through the namespace of TableCase and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

class HostileSettings : public ::testing::TestWithParam<TableCase> {};

// The shipped table with one value replaced, as a downloaded copy.
void writeServerTable(const std::string& dataDir, const TableCase& c) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string previousRoot = files.getAssetRoot();
    // The file helper is shared by the whole process, so its root is pointed at the shipped assets
    // for this one read and put back before any assertion can leave the function.
    files.setAssetRoot(GameHarness::assetsDir());
    ValueMap table = files.getValueMapFromFile(SETTINGS_ASSET_FILE);
    files.setAssetRoot(previousRoot);
    ASSERT_FALSE(table.empty());
    Value* node = nullptr;
    ValueMap* map = &table;
    // Goes down one map per key. For classes/1/fecundity, `map` moves from the table to "classes"
    // and then to "1", and `node` ends on the rate inside `table`, so assigning to it changes the
    // table that is written out. A key that leads to something other than a map leaves `map` null,
    // which is an error only if more keys follow.
    for (const std::string& key : c.path) {
        ASSERT_NE(map, nullptr) << key;
        node = &(*map)[key];
        map = node->getType() == Value::Type::Map ? &node->asValueMap() : nullptr;
    }
    *node = c.value;
    ASSERT_TRUE(files.writeValueMapToFile(table, dataDir + "/" + SERVER_SETTINGS_FILE));
}

TEST_P(HostileSettings, PlaysOnWithALogLineAndAFiniteRate) {
    const TableCase& c = GetParam();
    GameHarness game;
    // The harness must exist first, since it provides the data folder, and the file must be there
    // before the first launch. The log capture also starts before that launch, so lines from both
    // launches are searched.
    writeServerTable(game.dataDir(), c);
    test_common::LogCapture log;
    game.launch();
    fault_tour::writePlayedState(game.store());
    // The played state does not set these three keys, so they are added here, before the restart
    // that loads them.
    game.store().setBoolForKey("class01_item", true);
    game.store().setBoolForKey("class02_item", true);
    game.store().setIntegerForKey("is_boost_key", 0);
    game.restart();
    fault_tour::playEverywhere(game);

    int naming = 0;
    for (const std::string& line : log.lines()) {
        naming += line.find(c.logged) != std::string::npos ? 1 : 0;
    }
    // At least one line, not exactly one, because the table may be reported again by the second
    // launch.
    EXPECT_GE(naming, 1) << "no log line names " << c.logged;
    // The rate is saved as text. strtod turns "inf" and "nan" into those values, so a rate that
    // went bad during play fails the check below.
    const double rate = std::strtod(game.store().getStringForKey("fecundity").c_str(), nullptr);
    EXPECT_TRUE(std::isfinite(rate)) << game.store().getStringForKey("fecundity");
    // Looked up in the settings the running game holds, not in the file. Every case checks this
    // text, though only count_unit_long makes it too long; there the 32778 bytes must have been
    // cut to the limit.
    const Value* text =
        findSetting(GameManager::getInstance()->settings, SettingPath({"common", "count_unit"}));
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->asString().size(), MAX_SETTING_TEXT_BYTES);
}

// Used as part of the test name, so each case needs its own name, without spaces or slashes.
std::string caseName(const ::testing::TestParamInfo<TableCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(DownloadedTable, HostileSettings, ::testing::ValuesIn(tableCases()), caseName);

}  // namespace
