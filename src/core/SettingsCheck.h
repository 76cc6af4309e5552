#pragma once
// A walk over the whole settings tree at launch: every key the game reads,
// with its kind, the conversions of every format text, and the minimum length
// of the arrays that are indexed by class or row. Each fault gets one log line
// naming its key path; the scenario and chat sections are only checked for
// being there, since their content is free-form scripts.

#include "engine/base/Value.h"

// Returns how many keys are missing or faulty (0 for a whole table).
int checkSettingsTable(const engine::ValueMap& table);
