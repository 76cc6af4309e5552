/*
 * Builds and removes the surroundings of a core test. SetUp() redirects the log into the fixture,
 * makes a temporary writable folder, points the file layer at it and at the assets, and stops the
 * clock at START_EPOCH. TearDown() undoes this, and the helpers write files, load the shipped
 * table and search the captured log. Singletons are destroyed on both sides, so state held in
 * memory does not pass from one test to the next.
 */
#include "CoreFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/SettingsTable.h"
#include "engine/base/Clock.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace fs = std::filesystem;

namespace {

// CTest sets TAPSTAGE_ASSETS; a run by hand from inside the tree finds the folder.
std::string assetRoot() {
    // The variable wins over the search and is returned without checking that the folder exists.
    if (const char* fromEnvironment = std::getenv("TAPSTAGE_ASSETS")) {
        return fromEnvironment;
    }
    for (fs::path dir = fs::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "assets" / "settings.plist")) {
            return (dir / "assets").string();
        }
        // The parent of a root directory is the root itself, so without this stop the loop would
        // never end.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return "assets";
}

}  // namespace

void CoreFixture::SetUp() {
    previousLevel_ = engine::getLogLevel();
    engine::setLogLevel(engine::LogLevel::Debug);
    // The sink captures this, so TearDown() has to put the previous one back before the fixture is
    // destroyed.
    previousSink_ =
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { logLines_.push_back(line); });

    // mkdtemp() replaces the six X characters in place, which is why the pattern is a string that
    // can be modified.
    std::string pattern = (fs::temp_directory_path() / "game_core_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    writablePath_ = pattern + "/";

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(assetRoot());
    files.setWritablePath(writablePath_);
    engine::Clock::setFixed(START_EPOCH);

    GameManager::destroyInstance();
    clearSettingWarnings();
}

void CoreFixture::TearDown() {
    // The singletons go while the folder, clock and log of the test still stand; the folder is
    // deleted last.
    engine::UserDefault::destroyInstance();
    GameManager::destroyInstance();
    clearSettingWarnings();
    engine::Clock::useSystem();
    engine::setLogSink(previousSink_);
    engine::setLogLevel(previousLevel_);
    // With an error code remove_all() reports a failure instead of throwing, so a leftover folder
    // does not fail the test.
    std::error_code ignored;
    fs::remove_all(writablePath_, ignored);
}

void CoreFixture::writeWritableFile(const std::string& name, const std::string& content) const {
    std::ofstream out(writablePath_ + name, std::ios::binary);
    out << content;
}

void CoreFixture::loadShippedSettings() const {
    GameManager::getInstance()->settings =
        engine::FileUtils::getInstance().getValueMapFromFile(SETTINGS_ASSET_FILE);
    ASSERT_FALSE(GameManager::getInstance()->settings.empty()) << "assets/settings.plist did not load";
}

int CoreFixture::countLogLinesContaining(const std::string& text) const {
    int count = 0;
    for (const std::string& line : logLines_) {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        if (line.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}
