// Saves written by other tools (or by hand) hold the flags and counts in
// other SQLite types than the game writes: 'true' or '1' for a bool, 5000 or
// 9000.0 for a count text. A returning player still launches as one, with
// every count intact, and the count tick goes on from them.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "engine/storage/UserDefault.h"
#include "tests/engine/files/LogCapture.h"
#include "tests/engine/storage/StoreFixture.h"

using testing_support::DirectConnection;
using testing_support::LogCapture;

namespace {

// The fields are pasted into the SQL as they stand, so the quotes inside a field choose its type:
// "'5000'" is a text, "5000" an integer and "5000.0" a real.
struct SavedShape {
    const char* name;
    // SQL literals.
    const char* tutorialEnd;
    // Goes into both current_count and highest_count, so the two start out equal.
    const char* count;
    const char* total;
    const char* rate;
    const char* taps;
    const char* members;
    // Fills two rows, class1_release and class01_picture.
    const char* released;
};

// Writes a returning player's progress into the closed save of `game`.
void writeSave(GameHarness& game, const SavedShape& shape) {
    // The kv table must be there already, so callers launch and stop the game once before they
    // write.
    DirectConnection shell(game.dataDir() + "/savedata.sqlite");
    const std::string rows[][2] = {
        {"tutorial_end", shape.tutorialEnd}, {"show_prologue", "1"},
        {"show_opening_talk", "1"},          {"current_count", shape.count},
        {"total_count", shape.total},        {"highest_count", shape.count},
        {"fecundity", shape.rate},           {"tap_count", shape.taps},
        {"class01_count", shape.members},    {"class1_release", shape.released},
        {"class01_picture", shape.released},
    };
    // The rows replace what that earlier launch saved under the same keys. A failed ASSERT leaves
    // only this function; the calling test runs on and fails at its own checks.
    for (const auto& [key, value] : rows) {
        ASSERT_TRUE(shell.execute("INSERT OR REPLACE INTO kv VALUES('" + key + "', " + value + ")")) << key;
    }
}

// A missing key gives -1, which no check here expects. A text that does not start with a number
// makes std::stod throw.
double count(GameHarness& game, const char* key) {
    return std::stod(game.store().getStringForKey(key, "-1"));
}

TEST(LaunchSavedShapes, ReturningPlayerInAnyShapeKeepsProgressAndTheTickCountsOn) {
    // The same progress four times over, so one set of expected numbers serves every row.
    const SavedShape shapes[] = {
        {"as the game writes it", "1", "'5000'", "'9000.000000'", "'6.000000'", "'40'", "12", "1"},
        {"words and integers", "'true'", "5000", "9000", "6", "40", "'12'", "'true'"},
        {"digit texts and reals", "'1'", "5000.0", "9000.0", "6.0", "40.0", "12.0", "'1'"},
        {"upper-case words", "'TRUE'", "'5000'", "9000", "'6'", "'40'", "'12.000000'", "'TRUE'"},
    };
    for (const SavedShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        GameHarness game;
        game.launch();
        game.stop();
        writeSave(game, shape);

        // This launch is the first to read the rows written above. No time has passed yet, so the
        // counts can be compared exactly.
        game.launch();
        EXPECT_TRUE(game.store().getBoolForKey("tutorial_end", false));
        EXPECT_EQ(count(game, "current_count"), 5000) << "the launch starts nothing over";
        EXPECT_EQ(count(game, "tap_count"), 40);
        EXPECT_EQ(game.store().getIntegerForKey("class01_count", 0), 12);
        EXPECT_TRUE(game.store().getBoolForKey("class1_release", false));
        EXPECT_TRUE(game.store().getBoolForKey("class01_picture", false));

        game.advance(10.0);  // through the boot scenes onto the home scene
        // With a saved rate of 6 the count must grow by more than 12. The bound is low because
        // part of the ten seconds goes to the boot scenes.
        const double grown = count(game, "current_count") - 5000;
        EXPECT_GT(grown, 6 * 2.0) << "the tick counts on from the saved count";
        // Total and current count must grow by the same amount, though one starts from 9000 and
        // the other from 5000.
        EXPECT_NEAR(count(game, "total_count") - 9000, grown, 1e-6);
        EXPECT_EQ(count(game, "highest_count"), count(game, "current_count"));
        EXPECT_EQ(game.store().getIntegerForKey("class01_count", 0), 12);

        game.stop();
        DirectConnection shell(game.dataDir() + "/savedata.sqlite");
        // Matters most for the shapes that planted an integer or a real: the tick must have
        // replaced them with a text.
        EXPECT_EQ(shell.query("SELECT typeof(value) FROM kv WHERE key='current_count'"), "text")
            << "the tick writes the count in the game's own form";
    }
}

TEST(LaunchSavedShapes, TutorialFlagThatCannotBeReadResetsNothing) {
    // A word that is no bool, a number between the two flag values, and a blob.
    for (const char* flag : {"'junk'", "'0.5'", "x'01'"}) {
        SCOPED_TRACE(flag);
        GameHarness game;
        game.launch();
        game.stop();
        writeSave(game, {"unreadable flag", flag, "'5000'", "'9000'", "'6'", "'40'", "12", "1"});

        // Set up before the launch, since that is when the line looked for below is logged.
        LogCapture log;
        game.launch();
        EXPECT_EQ(count(game, "current_count"), 5000);
        EXPECT_EQ(count(game, "tap_count"), 40);
        EXPECT_EQ(game.store().getIntegerForKey("class01_count", 0), 12);
        EXPECT_TRUE(game.store().getBoolForKey("class1_release", false));
        // Gathered over all lines, so other problems in the log do no harm.
        bool said = false;
        for (const std::string& line : log.problems()) {
            said |=
                line.find("\"tutorial_end\" cannot be read; the progress is not reset") != std::string::npos;
        }
        EXPECT_TRUE(said);
        game.restart();
        EXPECT_EQ(game.store().getIntegerForKey("class01_count", 0), 12) << "nor on any later launch";
        // At least 5000 and not exactly, because the count may have grown since the save was
        // written.
        EXPECT_GE(count(game, "current_count"), 5000);
    }
}

}  // namespace
