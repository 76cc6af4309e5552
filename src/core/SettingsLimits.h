#pragma once
// The settings table (or a downloaded copy of it) is outside input. Two
// things in it would otherwise reach the player: a text of tens of kilobytes
// is laid out glyph by glyph in every frame, and a number that is not finite,
// or huge, turns the production rate into infinity, which no format can show.
// Texts are cut when the table is loaded; numbers are held in range where the
// game multiplies or formats them (see settingNumber in Settings.h).

#include <cstddef>

#include "engine/base/Value.h"

// Far longer than any dialog, memo or story line (the longest is a few hundred bytes).
constexpr size_t MAX_SETTING_TEXT_BYTES = 4096;

// Ceilings of the numbers the game multiplies: a product of a few such
// numbers and a saved member count stays finite.
constexpr double MAX_SETTING_PRODUCTION = 1e15;  // count per second of one member
constexpr double MAX_SETTING_FACTOR = 1e6;       // magnifications and bonuses
constexpr double MAX_SETTING_MINUTES = 1e6;      // effect times (about two years)

// Cuts every text longer than MAX_SETTING_TEXT_BYTES at a character boundary
// and sets every real that is not finite to 0, one log line per key path.
// Returns how many values were changed.
int limitSettingsTable(engine::ValueMap& table);
