/*
 * Picks one of two files as the source of the settings table and returns the result by value.
 * loadSettingsTable tries the copy in the writable folder first and turns to the shipped asset
 * when loadServerTable refuses it; the two are never merged. Whichever table was read then passes
 * through limitSettingsTable, so callers get the limited form.
 */
#include "core/SettingsTable.h"

#include "core/SettingsLimits.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

using engine::FileUtils;
using engine::ValueMap;

const std::vector<std::pair<std::string, SettingKind>>& settingsSections() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::pair<std::string, SettingKind>> sections = {
        {"app", SettingKind::Map},        {"chat", SettingKind::Vector},   {"classes", SettingKind::Map},
        {"common", SettingKind::Map},     {"dialog", SettingKind::Map},    {"flower", SettingKind::Map},
        {"item", SettingKind::Map},       {"name_list", SettingKind::Map}, {"notice", SettingKind::Map},
        {"production", SettingKind::Map}, {"record", SettingKind::Map},    {"scenario", SettingKind::Map},
        {"quil_ad", SettingKind::Vector}, {"share", SettingKind::Map},     {"shop", SettingKind::Map},
        {"tutorial", SettingKind::Map},
    };
    return sections;
}

std::vector<std::string> missingSettingsSections(const ValueMap& table) {
    std::vector<std::string> missing;
    for (const auto& [name, kind] : settingsSections()) {
        auto found = table.find(name);
        // The end test must come first, since the second half reads through the iterator. A
        // section of the wrong kind counts as lacking.
        if (found == table.end() || !settingHasKind(found->second, kind)) {
            missing.push_back(name);
        }
    }
    return missing;
}

namespace {

// The server copy when it is there and whole; otherwise false.
bool loadServerTable(ValueMap& table) {
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.getWritablePath() + SERVER_SETTINGS_FILE;
    // Having no copy is a normal state, so this way out logs nothing, unlike the two refusals
    // below.
    if (!files.isFileExist(path)) {
        return false;
    }
    ValueMap candidate = files.getValueMapFromFile(path);
    if (candidate.empty()) {
        engine::logWarn("settings: %s does not parse as a dictionary; using the shipped %s", path.c_str(),
                        SETTINGS_ASSET_FILE);
        return false;
    }
    const std::vector<std::string> missing = missingSettingsSections(candidate);
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing) {
            names += names.empty() ? name : ", " + name;
        }
        engine::logWarn("settings: %s lacks the section(s) %s; using the shipped %s", path.c_str(),
                        names.c_str(), SETTINGS_ASSET_FILE);
        return false;
    }
    // The caller's table is written only here, after both checks have passed. Every false return
    // leaves it empty for the asset.
    table = std::move(candidate);
    engine::logInfo("settings: loaded %s", path.c_str());
    return true;
}

}  // namespace

ValueMap loadSettingsTable() {
    ValueMap table;
    if (!loadServerTable(table)) {
        table = FileUtils::getInstance().getValueMapFromFile(SETTINGS_ASSET_FILE);
        // The asset is tested only for being empty, not section by section as the copy is.
        if (table.empty()) {
            engine::logError("settings: no settings table could be read from the asset %s",
                             SETTINGS_ASSET_FILE);
        }
    }
    limitSettingsTable(table);
    return table;
}
