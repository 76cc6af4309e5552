#pragma once
// Where the settings table comes from. A copy in the writable folder (a table
// downloaded from the server) replaces the shipped asset as a whole; a copy
// that does not parse or lacks a whole section is ignored with a log line, so
// a damaged download can never leave the game without its data.

#include <string>
#include <utility>
#include <vector>

#include "core/Settings.h"
#include "engine/base/Value.h"

constexpr const char* SETTINGS_ASSET_FILE = "settings.plist";
constexpr const char* SERVER_SETTINGS_FILE = "settings_server.plist";

// The top-level sections every table must hold, with their kinds.
const std::vector<std::pair<std::string, SettingKind>>& settingsSections();

// The names of the sections `table` lacks (or holds with another kind).
std::vector<std::string> missingSettingsSections(const engine::ValueMap& table);

// Reads the table by the rule above; an empty map when neither file gives one.
engine::ValueMap loadSettingsTable();
