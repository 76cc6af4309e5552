// The save deleted while the game runs (alone, with its log, or with its
// whole folder), or another file put in its place: the next flush notices,
// says so once, and writes everything the game holds to the same path.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/files/LogCapture.h"
#include "tests/engine/storage/StoreFixture.h"
#include "tests/faults/input/ChildProcess.h"
#include "tests/faults/storage/RunningGame.h"

using testing_support::DirectConnection;
using testing_support::LogCapture;
using testing_support::savedValue;
using testing_support::ScratchFolder;
using testing_support::StoreFixture;
using testing_support::waitUntilTheGameWrites;
namespace fs = std::filesystem;

namespace {

// Takes the save away from an open store, or swaps it, and checks what the next flush or the exit
// leaves at the same path. Two tests do this inside the test process and read the result with a
// separate SQLite connection, the first also through a reopened store. The last one does it to the
// real game in a child process and stops it with SIGTERM. This text is searched for in the
// captured log and in the game's output, so it must match the logged line.
const char* const REMOVED_LINE = "was removed or replaced while the game ran";

// Counts lines, so a line that holds the text twice adds one.
size_t countContaining(const std::vector<std::string>& lines, const std::string& part) {
    size_t found = 0;
    for (const std::string& line : lines) {
        found += line.find(part) != std::string::npos ? 1 : 0;
    }
    return found;
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

struct Removal {
    const char* what;
    // Applied to the folder of an open store; `older` is a copy of the save
    // from before the last flush.
    std::function<void(const ScratchFolder& folder, const std::string& older)> apply;
};

// On a POSIX system an open file outlives its name, so writes after a removal can succeed and
// still reach a file that no path leads to. Each entry creates that state in another way.
const Removal REMOVALS[] = {
    {"the save alone",
     [](const ScratchFolder& folder, const std::string&) { fs::remove(folder.file("savedata.sqlite")); }},
    {"the save with its log",
     [](const ScratchFolder& folder, const std::string&) {
         for (const char* name : {"savedata.sqlite", "savedata.sqlite-wal", "savedata.sqlite-shm"}) {
             // A file that does not exist is no error for fs::remove, so the log files may be
             // absent.
             fs::remove(folder.file(name));
         }
     }},
    {"the whole folder",
     [](const ScratchFolder& folder, const std::string&) { fs::remove_all(folder.path()); }},
    {"an older copy put in its place",
     [](const ScratchFolder& folder, const std::string& older) {
         // The copy is written under another name and renamed over the save, so the path leads to
         // a different file while the store's open one keeps its contents. A check that the path
         // exists would not notice this.
         folder.write("older", older);
         fs::rename(folder.file("older"), folder.file("savedata.sqlite"));
     }},
};

using SaveRemoved = StoreFixture;

TEST_F(SaveRemoved, TheNextFlushWritesTheWholeStateAfreshAndSaysSoOnce) {
    for (const Removal& removal : REMOVALS) {
        SCOPED_TRACE(removal.what);
        ScratchFolder scratch;
        engine::FileUtils::getInstance().setWritablePath(scratch.path());
        for (int i = 0; i < 50; ++i) {
            store().setIntegerForKey(("key_" + std::to_string(i)).c_str(), i);
        }
        store().setStringForKey("tap_count", "1");
        store().settle();
        // Only the main file is copied, without its log, and before tap_count becomes 2, so
        // putting it back offers the store an outdated state.
        const std::string older = scratch.read("savedata.sqlite");
        store().setStringForKey("tap_count", "2");
        store().flush();

        removal.apply(scratch, older);
        // Capturing starts after the removal, so only what the following flushes log is counted.
        LogCapture log;
        // The first of the three flushes meets the removal; the other two show that the message is
        // not repeated.
        for (int tap = 3; tap <= 5; ++tap) {
            store().setStringForKey("tap_count", std::to_string(tap));
            store().flush();
        }
        EXPECT_EQ(countContaining(log.problems(), REMOVED_LINE), 1u);
        {
            DirectConnection shell(scratch.file("savedata.sqlite"));
            EXPECT_EQ(shell.query("PRAGMA integrity_check"), "ok");
            // 50 numbered keys and tap_count make 51. Only tap_count changes after the removal, so
            // the full number shows that unchanged keys are written again too.
            EXPECT_EQ(shell.query("SELECT count(*) FROM kv"), "51") << "the whole state is on disk again";
            EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='tap_count'"), "5");
        }
        reopen();
        EXPECT_EQ(store().getIntegerForKey("key_49", -1), 49);
        EXPECT_EQ(store().getStringForKey("tap_count"), "5");
        // Closes this round's store before its scratch folder goes and the next round sets another
        // path.
        reopen();
    }
}

TEST_F(SaveRemoved, AnExitWithNothingLeftToFlushStillWritesTheSaveAgain) {
    store().setStringForKey("tap_count", "7");
    store().flush();
    // Everything is flushed by now, so no pending change would cause a write; settle has to notice
    // the missing file by itself.
    fs::remove(databasePath());
    store().settle();  // the exit
    reopen();
    EXPECT_EQ(DirectConnection(databasePath()).query("SELECT value FROM kv WHERE key='tap_count'"), "7");
}

// The game itself, headless and in real time: its save is removed under it,
// then it is stopped as a player would stop it.
TEST(SaveRemovedUnderTheGame, TheGameExitsWithItsSaveWrittenAfresh) {
    if (!fs::exists(TAPSTAGE_EXE)) {
        GTEST_SKIP() << "the game executable is not built";
    }
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "the whole folder removed" : "the save and its log removed");
        ScratchFolder scratch;
        const std::string data = scratch.file("data");
        const std::string save = data + "/savedata.sqlite";
        ChildProcess game = ChildProcess::spawn({TAPSTAGE_EXE, "--headless", "--data-dir", data, "--assets",
                                                 TAPSTAGE_ASSETS_DIR, "--log-level", "warn"},
                                                scratch.file("game.txt"));
        ASSERT_TRUE(waitUntilTheGameWrites(save)) << "the game never wrote its save";
        // Past the launch: its defaults are written.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (wholeFolder) {
            // The game's output file lies beside the data folder, not in it, so it survives for
            // the last check.
            fs::remove_all(data);
        } else {
            // The empty suffix stands for the save itself.
            for (const std::string suffix : {"", "-wal", "-shm"}) {
                fs::remove(save + suffix);
            }
        }
        // Lets the game run on for a while without its save before it is told to stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        game.signal(SIGTERM);
        const std::optional<int> status = game.waitFor(30);
        ASSERT_TRUE(status.has_value()) << "the game did not stop";
        // WIFEXITED is true only if the game ended by itself after catching the signal; the code
        // is then 128 + 15 = 143.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM);

        DirectConnection shell(save);
        EXPECT_EQ(shell.query("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='did_finish_launching'"), "1");
        EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='tap_count'"), "0") << "the launch's defaults";
        // The start time differs from run to run, so only its presence is checked.
        EXPECT_NE(savedValue(save, "game_start_time"), "<none>");
        EXPECT_EQ(occurrences(scratch.read("game.txt"), REMOVED_LINE), 1u) << scratch.read("game.txt");
    }
}

}  // namespace
