// The command-line program's exit codes, run in the test's own process.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "GameMain.h"

using ::testing::HasSubstr;
using ::testing::Not;

// A script that cannot be parsed is a usage error with exit code 2, and the caller learns the line
// from the printed message.
TEST(GameMain, AScriptNumberItCannotTakeEndsTheRunWithTwoNamingTheLine) {
    GameHarness folder;  // only for its temporary folder
    const std::string script = folder.dataDir() + "/bad.script";
    // The bad line stands between two good ones, so a message naming the first or last line would
    // not pass.
    std::ofstream(script) << "wait 1\nwait nan\nwait 1\n";
    const std::string assets = GameHarness::assetsDir();
    const std::vector<const char*> argv = {"tapstage", "--headless",   "--data-dir", folder.dataDir().c_str(),
                                           "--assets", assets.c_str(), "--script",   script.c_str()};
    std::ostringstream out, err;
    EXPECT_EQ(runGameMain(static_cast<int>(argv.size()), argv.data(), out, err), 2);
    // The message is looked for in out; err is passed along but not examined.
    EXPECT_THAT(out.str(), HasSubstr("line 2: wait wants"));
    EXPECT_THAT(out.str(), Not(HasSubstr("script passed")));
}
