// One game per data folder: a second game on a folder in use says so and
// plays nothing, and a game that ends with changes it could not save says so
// and does not end with 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/DataFolderLock.h"
#include "tests/engine/storage/LockHolder.h"
#include "tests/engine/storage/StoreFixture.h"
#include "tests/faults/input/ChildProcess.h"
#include "tests/faults/storage/RunningGame.h"

using testing_support::LockHolder;
using testing_support::savedValue;
using testing_support::ScratchFolder;
using testing_support::waitUntilTheGameWrites;
namespace fs = std::filesystem;

namespace {

// The exit codes of GameMain.h, as a player's shell sees them.
constexpr int DATA_FOLDER_IN_USE = 4;
constexpr int NOT_SAVED = 5;

class OneGamePerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(TAPSTAGE_EXE)) {
            GTEST_SKIP() << "the game executable is not built";
        }
        fs::create_directories(data);
    }

    ChildProcess start(const std::vector<std::string>& extra, const std::string& output) {
        std::vector<std::string> argv = {TAPSTAGE_EXE, "--headless", "--data-dir",
                                         data,         "--assets",   TAPSTAGE_ASSETS_DIR};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return ChildProcess::spawn(argv, scratch.file(output));
    }

    // The exit code, or -1 when the game did not end by itself within a minute.
    static int exitCode(ChildProcess& game) {
        const std::optional<int> status = game.waitFor(60);
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    std::string saved(const std::string& key) const { return savedValue(save, key); }

    ScratchFolder scratch;
    const std::string data = scratch.file("data");
    const std::string save = data + "/savedata.sqlite";
};

TEST_F(OneGamePerFolder, ASecondGameOnAFolderInUseSaysSoAndPlaysNothing) {
    ChildProcess first = start({}, "first.txt");
    ASSERT_TRUE(waitUntilTheGameWrites(save)) << "the first game never wrote its save";
    scratch.write("second.script", "set second_game_was_here int 1\nwait 1\n");

    ChildProcess second = start({"--script", scratch.file("second.script")}, "second.txt");
    EXPECT_EQ(exitCode(second), DATA_FOLDER_IN_USE);
    EXPECT_NE(scratch.read("second.txt").find("another game is using this data folder"), std::string::npos)
        << scratch.read("second.txt");

    first.signal(SIGTERM);
    EXPECT_EQ(exitCode(first), 128 + SIGTERM);
    EXPECT_EQ(scratch.read("first.txt").find("not saved"), std::string::npos) << scratch.read("first.txt");
    EXPECT_EQ(saved("second_game_was_here"), "<none>");
    EXPECT_EQ(saved("did_finish_launching"), "1");

    // The folder is free again once the first game has ended, however it ended.
    ChildProcess third = start({"--script", scratch.file("second.script")}, "third.txt");
    EXPECT_EQ(exitCode(third), 0) << scratch.read("third.txt");
    EXPECT_EQ(saved("second_game_was_here"), "1");
}

TEST_F(OneGamePerFolder, AGameKilledLeavesTheFolderFreeForTheNext) {
    ChildProcess killed = start({}, "killed.txt");
    ASSERT_TRUE(waitUntilTheGameWrites(save));
    killed.signal(SIGKILL);
    killed.waitFor(30);

    engine::DataFolderLock lock;
    std::string error;
    EXPECT_EQ(lock.acquire(data, error), engine::DataFolderLock::Result::Held) << error;
    engine::DataFolderLock another;
    EXPECT_EQ(another.acquire(data, error), engine::DataFolderLock::Result::InUse);
}

TEST_F(OneGamePerFolder, AGameWhoseChangesCouldNeverBeWrittenSaysSoAtTheEnd) {
    // A save of an earlier run, held by another program for the whole run.
    scratch.write("first.script", "wait 6\n");
    ChildProcess earlier = start({"--script", scratch.file("first.script")}, "earlier.txt");
    ASSERT_EQ(exitCode(earlier), 0) << scratch.read("earlier.txt");
    const std::string launches = saved("game_start_time");
    LockHolder other(save);

    scratch.write("play.script", "wait 6\nset tap_count string 12\nwait 1\n");
    ChildProcess game = start({"--script", scratch.file("play.script")}, "game.txt");
    EXPECT_EQ(exitCode(game), NOT_SAVED);
    const std::string output = scratch.read("game.txt");
    EXPECT_NE(output.find("not saved (the save could not be read)"), std::string::npos) << output;
    other.release();
    EXPECT_EQ(saved("game_start_time"), launches) << "the held save is left as it was";
    EXPECT_EQ(saved("tap_count"), "0");
}

}  // namespace
