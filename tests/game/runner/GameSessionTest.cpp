// Engine time asked of a session that no frame can make up.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameHarness.h"
#include "engine/scene/Director.h"

TEST(GameSession, NoTimeThatIsNotFiniteOrNegativeRunsOrSpoilsTheNextAdvance) {
    GameHarness game;
    game.launch();
    auto frames = [] { return engine::Director::getInstance()->getTotalFrames(); };
    // NaN first: before any guard it stayed in the carried-over time.
    for (double bad : {std::nan(""), -1.0, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        const uint64_t before = frames();
        game.advance(bad);
        EXPECT_EQ(frames(), before);
        game.advance(1.0);
        EXPECT_EQ(frames() - before, 60u);
    }
}
