// Starting a story. Until the story player exists every scenario is treated
// as one the settings table lacks: nothing is shown and nothing waits.

#include "common/Common.h"
#include "engine/base/Log.h"

void Common::scenarioStart(int id) {
    engine::logDebug("Common::scenarioStart: scenario %d not played (no story player yet)", id);
    pendingScenarioId = 0;
}
