#pragma once
// One walk through the game for fault tests: the home scene with taps and the
// classes dialog, every tab, the header dialogs, the wheel, a trip to the
// background and back, then a new launch on the same save. A button that a
// damaged state hides is skipped: the tour checks that nothing crashes, hangs
// or trips a sanitizer, not what the screens show.

#include <set>
#include <string>

#include "GameHarness.h"

namespace engine {
class UserDefault;
}

namespace fault_tour {

// A player past the tutorial with a few members, some count and every
// first-visit dialog already seen, so that the tour reaches every tab.
void writePlayedState(engine::UserDefault& store);

// Taps `path` when it is shown; true when it was.
bool tapIfShown(GameHarness& game, const std::string& path);

// The walk above, starting on a launched game; returns the scene ids shown
// after each tab was tapped and how many buttons were tapped in all.
struct TourRecord {
    std::set<int> scenes;
    int taps = 0;
};
TourRecord playEverywhere(GameHarness& game);

}  // namespace fault_tour
