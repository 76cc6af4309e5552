// The stop signals (HUP, INT, QUIT, TERM) always stop the game, saving first:
// during play, during a picture decode that would hang, and even when a frame
// never ends.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "GameHarness.h"
#include "StopSignals.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// The saved value of `key` as text, "<none>" when it is not there.
std::string savedValue(const std::string& dataDir, const char* key) {
    sqlite3* db = nullptr;
    std::string value = "<none>";
    if (sqlite3_open_v2((dataDir + "/savedata.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "select value from kv where key = ?", -1, &statement, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
    return value;
}

::testing::AssertionResult exitedAfterSignal(const std::optional<int>& status, int signal) {
    if (!status) {
        return ::testing::AssertionFailure() << "still running";
    }
    if (WIFSIGNALED(*status)) {
        return ::testing::AssertionFailure() << "killed by signal " << WTERMSIG(*status) << " without saving";
    }
    if (WEXITSTATUS(*status) != 128 + signal) {
        return ::testing::AssertionFailure() << "exit code " << WEXITSTATUS(*status);
    }
    return ::testing::AssertionSuccess();
}

constexpr double START_SECONDS = 120;  // generous: sanitizer builds on a busy machine
constexpr double STOP_SECONDS = StopSignals::GRACE_SECONDS + 10;

}  // namespace

// The replacement font from the data folder, whose page has a damaged chunk
// length that sends the PNG reader round in circles, is drawn for a
// screenshot; a signal after that stops the game, which saves first.
TEST(StopSignal, StopsAndSavesAfterAHangPronePictureDecode) {
    if (!std::filesystem::exists(TAPSTAGE_EXE)) {
        GTEST_SKIP() << "the game executable is not built";
    }
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        GameHarness game;  // only for its temporary folder
        const std::string data = game.dataDir();
        std::string font = readFile(GameHarness::assetsDir() + "/fonts/zorval65.fnt");
        const size_t page = font.find("zorval65.png");
        ASSERT_NE(page, std::string::npos);
        font.replace(page, 12, "newest_font.png");
        writeFile(data + "/newest_font.fnt", font);
        writeFile(data + "/newest_font.png",
                  readFile(std::string(FAULT_DATA_DIR) + "/trns-length-flipped.png"));
        writeFile(data + "/play.script",
                  "set show_prologue bool true\nset tutorial_end bool true\nset show_opening_talk bool true\n"
                  "wait 5.7\nscreenshot " +
                      data + "/shot.png\nwait 604800\n");
        const std::string output = data + "/output.txt";
        ChildProcess child =
            ChildProcess::spawn({TAPSTAGE_EXE, "--headless", "--data-dir", data, "--assets",
                                 GameHarness::assetsDir(), "--script", data + "/play.script"},
                                output);
        const std::string shot = data + "/shot.png";
        EXPECT_TRUE(ChildProcess::waitUntil([&shot] { return std::filesystem::exists(shot); }, START_SECONDS))
            << readFile(output);
        child.signal(signal);
        EXPECT_TRUE(exitedAfterSignal(child.waitFor(STOP_SECONDS), signal)) << readFile(output);
        EXPECT_NE(savedValue(data, "background_time"), "<none>") << "the background step did not save";
        EXPECT_NE(readFile(output).find("newest_font.png"), std::string::npos) << readFile(output);
    }
}

// A run whose frame never ends (here: a loop that never looks at the
// request) still ends a few seconds after the signal, and at once on a
// second one.
TEST(StopSignal, AStuckFrameStillEndsAfterTheGraceOrASecondSignal) {
    for (int signals : {1, 2}) {
        SCOPED_TRACE(signals);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        ChildProcess child = ChildProcess::fork([&ready] {
            StopSignals::install();
            const char byte = 1;
            (void)!write(ready[1], &byte, 1);
            while (true) {
                pause();
            }
            return 0;
        });
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        for (int i = 0; i < signals; ++i) {
            child.signal(SIGTERM);
            usleep(100000);
        }
        EXPECT_TRUE(exitedAfterSignal(child.waitFor(STOP_SECONDS), SIGTERM));
    }
}

namespace {

struct StopCase {
    int signal;
    const char* name;
};

class EveryStopSignal : public ::testing::TestWithParam<StopCase> {};

}  // namespace

// Whatever stops the game from outside (a closed terminal, a session ending,
// Ctrl-C, Ctrl-\, a service manager) stops it as a player leaving would: the
// background step is saved, so the next launch grants the time away, and the
// exit code tells the signal. A script cut short in its last command did not
// pass.
TEST_P(EveryStopSignal, SavesTheBackgroundStepAndNeverPassesTheScript) {
    if (!std::filesystem::exists(TAPSTAGE_EXE)) {
        GTEST_SKIP() << "the game executable is not built";
    }
    const StopCase& c = GetParam();
    GameHarness game;  // only for its temporary folder
    const std::string data = game.dataDir();
    writeFile(data + "/play.script", "wait 604800\n");
    const std::string output = data + "/output.txt";
    ChildProcess child = ChildProcess::spawn({TAPSTAGE_EXE, "--headless", "--data-dir", data, "--assets",
                                              GameHarness::assetsDir(), "--script", data + "/play.script"},
                                             output);
    // The store opens during the launch, after the handlers are in place.
    const std::string save = data + "/savedata.sqlite";
    ASSERT_TRUE(ChildProcess::waitUntil([&save] { return std::filesystem::exists(save); }, START_SECONDS))
        << readFile(output);
    usleep(500000);  // into the script's only command, most likely
    child.signal(c.signal);
    EXPECT_TRUE(exitedAfterSignal(child.waitFor(STOP_SECONDS), c.signal)) << readFile(output);
    EXPECT_NE(savedValue(data, "background_time"), "<none>") << "the background step did not save";
    EXPECT_EQ(readFile(output).find("script passed"), std::string::npos) << readFile(output);
}

INSTANTIATE_TEST_SUITE_P(StopSignal, EveryStopSignal,
                         ::testing::Values(StopCase{SIGHUP, "SIGHUP"}, StopCase{SIGINT, "SIGINT"},
                                           StopCase{SIGTERM, "SIGTERM"}, StopCase{SIGQUIT, "SIGQUIT"}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });
