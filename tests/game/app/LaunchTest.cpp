/*
 * Launches the game on saves and screens in different states and checks which keys are reset,
 * which are kept and how the view is set up. Most tests change keys through the harness's store,
 * flush them, launch again and compare the saved texts. What decides between starting over and
 * going on is the tutorial_end flag, and a save that is locked for a while must not be taken for
 * one without it. The last test runs the built executable instead and reads its file with plain
 * SQLite.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "GameHarness.h"
#include "core/GameManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/storage/UserDefault.h"
#include "tests/engine/storage/LockHolder.h"

namespace {

std::string savedOr(const GameHarness& game, const char* key) {
    return game.saved(key).value_or("<none>");
}

}  // namespace

TEST(Launch, FreshLaunchWritesTheLaunchDefaults) {
    GameHarness game;
    game.launch();
    game.advance(1.0);
    EXPECT_EQ(savedOr(game, "did_finish_launching"), "1");
    EXPECT_EQ(savedOr(game, "play_bgm_id"), "0");
    EXPECT_EQ(savedOr(game, "game_start_time"), "1798761600");
    EXPECT_EQ(savedOr(game, "current_count"), "0");
    EXPECT_EQ(savedOr(game, "fecundity"), "0.000000");
    EXPECT_EQ(savedOr(game, "class10_release"), "0");
    EXPECT_EQ(savedOr(game, "class10_count"), "0");
    EXPECT_EQ(GameManager::getInstance()->sceneId, 0);
    EXPECT_FALSE(game.store().getBoolForKey("tutorial_end", false));
}

TEST(Launch, ProgressSurvivesARestartOnlyAfterTheTutorial) {
    GameHarness game;
    game.launch();
    // tutorial_end is not set yet, so the next launch must throw both values away.
    game.store().setStringForKey("current_count", "500");
    game.store().setIntegerForKey("class01_count", 3);
    game.store().flush();
    game.restart();
    EXPECT_EQ(savedOr(game, "current_count"), "0") << "before the tutorial ends every launch starts over";
    EXPECT_EQ(savedOr(game, "class01_count"), "0");

    // The same two values again, this time with tutorial_end, so the flag accounts for the
    // different outcome.
    game.store().setStringForKey("current_count", "500");
    game.store().setIntegerForKey("class01_count", 3);
    game.store().setBoolForKey("tutorial_end", true);
    // Not progress: this key goes back to 0 at launch even after the tutorial.
    game.store().setIntegerForKey("play_bgm_id", 4);
    game.store().flush();
    // A day passes between the launches, so a start time written anew would not match the first
    // one.
    engine::Clock::advance(86400);
    game.restart();
    EXPECT_EQ(savedOr(game, "current_count"), "500");
    EXPECT_EQ(savedOr(game, "class01_count"), "3");
    EXPECT_EQ(savedOr(game, "play_bgm_id"), "0");
    EXPECT_EQ(savedOr(game, "game_start_time"), "1798761600") << "the first launch's time is kept";
}

TEST(Launch, SaveThatCannotBeReadAtLaunchKeepsEveryProgressKey) {
    GameHarness game;
    game.launch();
    game.store().setBoolForKey("tutorial_end", true);
    game.store().setIntegerForKey("class01_count", 12);
    game.store().setStringForKey("current_count", "500");
    game.store().setStringForKey("tap_count", "40");
    game.store().flush();
    // Stopped first, so that the game has let go of the file before the other holder locks it.
    game.stop();
    {
        // Another program holds the file past the launch's wait.
        testing_support::LockHolder other(game.dataDir() + "/savedata.sqlite");
        // The lock lasts until the end of this block, so the launch and the first second of play
        // both run without the save. Defaults taken up in that time must not replace the player's
        // values later.
        game.launch();
        EXPECT_TRUE(game.store().hasUnreadSave());
        game.advance(1.0);
    }
    game.advance(1.5);
    EXPECT_FALSE(game.store().hasUnreadSave()) << "the file is read within a second of being free";
    EXPECT_EQ(savedOr(game, "class01_count"), "12");
    EXPECT_EQ(savedOr(game, "tap_count"), "40");
    EXPECT_EQ(savedOr(game, "tutorial_end"), "1");
    // The count may have grown while the game ran, so 500 is the least it can be.
    EXPECT_GE(std::stod(game.store().getStringForKey("current_count", "0")), 500.0);
    // Shows that the values are in the file and were not just right in memory.
    game.restart();
    EXPECT_EQ(savedOr(game, "class01_count"), "12") << "the file kept the player's progress";
    EXPECT_EQ(savedOr(game, "tap_count"), "40");
}

// The width is 640 in every case. The two narrower frames get a height from their own shape:
// 1200x1920 gives 1920 * 640 / 1200 = 1024. The two wider ones, 768x1024 and 740x1000, get a fixed
// 1136.
TEST(Launch, DesignResolutionFollowsTheScreenShape) {
    struct Case {
        engine::Size frame;
        engine::ResolutionPolicy policy;
        float windowHeight;
    };
    const Case cases[] = {
        {{1080, 1920}, engine::ResolutionPolicy::FIXED_WIDTH, 1920.0f * 640 / 1080},
        {{1200, 1920}, engine::ResolutionPolicy::FIXED_WIDTH, 1024},
        {{768, 1024}, engine::ResolutionPolicy::SHOW_ALL, 1136},
        {{740, 1000}, engine::ResolutionPolicy::SHOW_ALL, 1136},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        // The frame size goes in through the setup, as the harness has to know it before the
        // launch.
        GameHarness::Setup setup;
        setup.frame = c.frame;
        GameHarness game(setup);
        game.launch();
        auto* director = engine::Director::getInstance();
        EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), c.policy);
        EXPECT_FLOAT_EQ(director->getWinSize().width, 640);
        // The first case comes to 1137.78 and a fraction, hence the tolerance.
        EXPECT_NEAR(director->getWinSize().height, c.windowHeight, 0.01);
        EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
    }
}

TEST(Launch, DamagedSaveFileStartsFreshAndIsKeptAside) {
    GameHarness game;
    {
        // The file is filled before the first launch, and the block closes the stream so that all
        // 8192 bytes are written by then. The fixed seed gives the same junk on every run.
        std::ofstream junk(game.dataDir() + "/savedata.sqlite", std::ios::binary);
        std::mt19937 gen(7);
        for (int i = 0; i < 8192; ++i)
            junk.put(static_cast<char>(gen()));
    }
    game.launch();
    game.advance(0.5);
    EXPECT_EQ(savedOr(game, "did_finish_launching"), "1");
    bool keptAside = false;
    // rfind with position 0 tests for a prefix only, so whatever follows "broken-" in the name is
    // left open.
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
        keptAside |= entry.path().filename().string().rfind("savedata.sqlite.broken-", 0) == 0;
    }
    EXPECT_TRUE(keptAside);
}

TEST(Launch, CommandLineRunLeavesAStoreThatSqliteReads) {
    const char* exe = TAPSTAGE_EXE;
    if (!std::filesystem::exists(exe))
        GTEST_SKIP() << "the game executable is not built";
    GameHarness game;  // only for its temporary folder
    std::string command = std::string(exe) + " --headless --log-level error --data-dir " + game.dataDir() +
                          " --assets " + GameHarness::assetsDir() + " --seconds 1";
    // std::system returns once the program has ended, so the file is opened below after its writer
    // is gone.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((game.dataDir() + "/savedata.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "select value, typeof(value) from kv where key = ?", -1, &statement, nullptr),
        SQLITE_OK);
    auto read = [&](const char* key) {
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        std::string out = "<none>";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + ":" +
                  reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
        return out;
    };
    EXPECT_EQ(read("did_finish_launching"), "1:integer");
    EXPECT_EQ(read("play_bgm_id"), "0:integer");
    EXPECT_EQ(read("current_count"), "0:text");
    // Cut from the colon on, so only the type is compared and the time itself may be anything.
    EXPECT_EQ(read("game_start_time").substr(read("game_start_time").find(':')), ":integer");
    // The statement goes first: sqlite3_close refuses while one is still open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
