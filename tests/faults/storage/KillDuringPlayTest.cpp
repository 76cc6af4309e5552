// The game killed (SIGKILL) at random moments of a scripted session that taps,
// buys members and changes tabs: every time, the save is sound and nothing a
// session before had flushed has gone back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/base/Random.h"
#include "tests/engine/files/ScratchFolder.h"

using testing_support::ScratchFolder;

namespace {

// Plays the real game in child processes and reads its save between them. A setup session writes
// flags and a starting count, one whole session then shows that the script passes and how long it
// takes, and twelve more sessions are killed after a random part of that time. After each kill the
// save is opened directly with SQLite and its counters are compared with those of the round
// before. All sessions therefore share one scratch folder, and each child must have ended before
// the save is read.
const char* const SETUP_SCRIPT =
    "set show_prologue bool true\n"
    "set tutorial_end bool true\n"
    "set show_opening_talk bool true\n"
    "set show_line_dress_dialog bool true\n"
    "set show_app_release_dialog bool true\n"
    "set is_roulette_help_dialog bool true\n"
    "set flower_tutorial_end bool true\n"
    "set class1_release bool true\n"
    "set class01_count int 1\n"
    "set show_class_scenario1 bool true\n"
    "set current_count string 100000000\n"
    "wait 5.7\n"
    "expect-scene 1\n";

// Thirty rounds of five taps give 150 taps, which the later check for more than 100 taps in one
// session rests on.
std::string sessionScript() {
    std::string script = "wait 5.7\nexpect-scene 1\n";
    for (int round = 0; round < 30; ++round) {
        for (int tap = 0; tap < 5; ++tap) {
            script += "tap tapButton\n";
        }
        script +=
            "tap imgClass01/btnLvUp\nwait 1\ntap btnAdd\ntap btnClose\nwait 0.5\n"
            "tap btnShop\nwait 0.2\ntap btnHome\nwait 0.2\n";
    }
    return script;
}

// Returns at once with the child's pid, which the caller must hand to waitFor. The script is given
// by its file name in the folder, not by its text.
pid_t startGame(const ScratchFolder& folder, const std::string& script) {
    // Both paths are built before the fork, so the child needs no memory allocation between fork
    // and execl.
    const std::string data = folder.file("data");
    const std::string scriptPath = folder.file(script);
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(TAPSTAGE_EXE, TAPSTAGE_EXE, "--headless", "--log-level", "error", "--data-dir", data.c_str(),
              "--assets", TAPSTAGE_ASSETS_DIR, "--script", scriptPath.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and buffered output copied
        // from the test process, and 127 fails the caller's check for 0.
        _exit(127);
    }
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

struct Progress {
    std::string check;
    double taps = 0;
    double total = 0;
    double members = 0;
};

Progress readProgress(const std::string& path) {
    Progress progress;
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing save is an error instead of a new empty database. Write
    // access lets SQLite recover the log a killed game leaves behind.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        progress.check = "cannot open";
        sqlite3_close(db);
        return progress;
    }
    auto query = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<none>";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Finalizing comes before sqlite3_close, which refuses to close a connection with open
        // statements; a null statement is accepted.
        sqlite3_finalize(statement);
        return result;
    };
    progress.check = query("PRAGMA integrity_check");
    progress.taps = std::atof(query("SELECT value FROM kv WHERE key='tap_count'").c_str());
    progress.total = std::atof(query("SELECT value FROM kv WHERE key='total_count'").c_str());
    progress.members = std::atof(query("SELECT value FROM kv WHERE key='class01_count'").c_str());
    sqlite3_close(db);
    return progress;
}

class KillDuringPlay : public ::testing::TestWithParam<uint32_t> {};

TEST_P(KillDuringPlay, SaveIsSoundAndNothingFlushedGoesBack) {
    if (!std::filesystem::exists(TAPSTAGE_EXE)) {
        GTEST_SKIP() << "the game executable is not built";
    }
    ScratchFolder folder;
    folder.write("setup.script", SETUP_SCRIPT);
    folder.write("session.script", sessionScript());
    const std::string save = folder.file("data/savedata.sqlite");
    int status = waitFor(startGame(folder, "setup.script"));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the setup script fails";

    // A whole session first: the script itself passes, and it gives the span to kill in.
    const auto start = std::chrono::steady_clock::now();
    status = waitFor(startGame(folder, "session.script"));
    const auto span =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the session script fails";
    Progress before = readProgress(save);
    ASSERT_EQ(before.check, "ok");
    const double tapsOfOneSession = before.taps;
    ASSERT_GT(tapsOfOneSession, 100);

    engine::Random::seed(GetParam());
    const int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = startGame(folder, "session.script");
        // The remainder keeps the delay below the measured span: for 10 seconds it lies between 0
        // and 9,999,999 microseconds. A short delay kills the game while it is still starting.
        const auto delay =
            std::chrono::microseconds(engine::Random::next32() % static_cast<uint32_t>(span.count()));
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        // Waiting makes sure the killed process is gone, with its file locks, before the save is
        // opened.
        status = waitFor(child);

        const Progress after = readProgress(save);
        ASSERT_EQ(after.check, "ok");
        // Equal counts pass, because a kill before the first flush of a session adds nothing.
        EXPECT_GE(after.taps, before.taps) << "taps flushed before went back";
        // A tap reads the total as a whole number and writes it back without
        // its fraction, so only the whole part is bound never to go back.
        EXPECT_GE(std::floor(after.total), std::floor(before.total));
        EXPECT_GE(after.members, before.members);
        before = after;
    }
    // Without this strict check the test would also pass if every kill came before any tap was
    // saved.
    EXPECT_GT(before.taps, tapsOfOneSession) << "the killed sessions should get to play";
}

// Each seed repeats its own list of delays.
INSTANTIATE_TEST_SUITE_P(Seeds, KillDuringPlay, ::testing::Values(11u, 12u, 13u));

}  // namespace
