/*
 * Plays whole scripts against a launched game and checks the result, the failure message, the
 * printed output and the account of the run. Each test has its own game, and run() makes a new
 * ScriptRunner for each script over that one session. Saved values, the current scene and game
 * time therefore carry over from one run to the next within a test, while failure and account are
 * replaced. Several scripts begin with a shared prelude that sets the saved flags and waits until
 * the home scene is up, so it has to come before their own commands.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "GameHarness.h"
#include "ScriptRunner.h"
#include "engine/base/Clock.h"

using ::testing::HasSubstr;
using ::testing::Not;

// Scripts run through the real runner against a launched game.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // The game is launched before a script runs, because run() hands its session to the runner.
    void SetUp() override { game.launch(); }

    // The runner lives only for this call, so its failure text and account are copied into the
    // fixture for the test to read afterwards. A failed script still yields both.
    ScriptRunner::Result run(const std::string& script) {
        ScriptRunner runner(game.session(), out);
        ScriptRunner::Result result = runner.run(script);
        failure = runner.getFailure();
        account = runner.describeAccount();
        return result;
    }

    // A player past the tutorial, on the home scene, with class 1 released.
    static constexpr const char* HOME_WITH_CLASS_1 =
        "set show_prologue bool true\n"
        "set show_opening_talk bool true\n"
        "set tutorial_end bool true\n"
        "set is_roulette_help_dialog bool true\n"
        "set class1_release bool true\n"
        "set class01_count int 1\n"
        "set show_class_scenario1 bool true\n"
        "wait 5.7\n"
        "expect-scene 1\n";

    GameHarness game;
    // Not cleared between runs: after a second run() it holds the output of both scripts.
    std::ostringstream out;
    std::string failure;
    std::string account;
};

// The inner block taps 3 times in each of the 2 outer rounds, giving 6. If its count of rounds
// were not set back when the outer block comes round again, the total would fall short.
TEST_F(ScriptRunnerTest, RepeatRunsItsBlockThatManyTimesAndNestedBlocksStartAfresh) {
    EXPECT_EQ(run(std::string(HOME_WITH_CLASS_1) + "repeat 2\n"
                                                   "  repeat 3\n"
                                                   "    tap tapButton\n"
                                                   "  end\n"
                                                   "  wait 0.1\n"
                                                   "end\n"
                                                   "expect tap_count 6\n"),
              ScriptRunner::PASSED)
        << failure;
}

// Covers both ways out of the loop: the named node disappears, or the limit on rounds is reached.
// The second script needs no prelude, since the first one leaves the game on the home scene.
TEST_F(ScriptRunnerTest, WhileShownEndsWhenTheNodeGoesAndFailsWhenItNeverDoes) {
    // The dialog's close button goes with the dialog: the block runs once.
    EXPECT_EQ(run(std::string(HOME_WITH_CLASS_1) + "tap imgClass01/btnLvUp\n"
                                                   "wait 1\n"
                                                   "while-shown btnClose\n"
                                                   "  tap btnClose\n"
                                                   "  wait 1\n"
                                                   "end\n"
                                                   "expect-scene 1\n"),
              ScriptRunner::PASSED)
        << failure;

    // The tap target never goes: a stuck loop fails the script and says so.
    EXPECT_EQ(run("while-shown tapButton\n"
                  "  wait 0.001\n"
                  "end\n"
                  "expect-scene 99\n"),
              ScriptRunner::EXPECTATION_FAILED);
    // A wrong scene number would give the same result code, so only this text shows that the loop
    // itself stopped the script. At 0.001 s a round, the 1000 rounds ask for just 1 s of game
    // time.
    EXPECT_THAT(failure, HasSubstr("'tapButton' still shown after 1000 rounds"));
    // The line named is that of while-shown, which opens the block, not that of its end.
    EXPECT_THAT(failure, HasSubstr("line 1:"));
}

TEST_F(ScriptRunnerTest, LocatePrintsThePointThatATapTouches) {
    ASSERT_EQ(run(std::string(HOME_WITH_CLASS_1) + "locate tapButton\n"), ScriptRunner::PASSED) << failure;
    float x = 0, y = 0;
    // The pattern is matched from the first character of the output, so this also requires that
    // the prelude's commands print nothing before the located point.
    ASSERT_EQ(std::sscanf(out.str().c_str(), "tapButton at %f %f\n", &x, &y), 2) << out.str();
    // A touch there is a tap on the tap target.
    game.touch(x, y);
    EXPECT_EQ(game.saved("tap_count"), "1");

    // A node that cannot be found counts as a failed expectation rather than a bad script: the
    // line is well formed, and only the running game can tell.
    EXPECT_EQ(run("locate noSuchNode\n"), ScriptRunner::EXPECTATION_FAILED);
    EXPECT_THAT(failure, HasSubstr("no visible node 'noSuchNode'"));
}

// The account is built from what happens in the game as well as from its final state, so the
// script makes taps and purchases whose totals can be worked out by hand.
TEST_F(ScriptRunnerTest, TheAccountTellsScenesTapsPurchasesAndTheStateAtTheEnd) {
    ASSERT_EQ(run(std::string(HOME_WITH_CLASS_1) + "set current_count string 1000\n"
                                                   "repeat 3\n"
                                                   "  tap tapButton\n"
                                                   "end\n"
                                                   "tap imgClass01/btnLvUp\n"
                                                   "wait 1\n"
                                                   "tap btnAdd\n"
                                                   "tap btnAdd\n"
                                                   "tap btnClose\n"
                                                   "wait 1\n"
                                                   "account\n"),
              ScriptRunner::PASSED)
        << failure;
    // The account command is the last line and the only one that prints, so the output must equal
    // what describeAccount() returns after the run.
    EXPECT_EQ(out.str(), account);
    EXPECT_THAT(account, HasSubstr("0.0  the splash scene\n"));
    EXPECT_THAT(account, HasSubstr("2.0  the loading scene\n"));
    EXPECT_THAT(account, HasSubstr("the home scene\n"));
    EXPECT_THAT(account, HasSubstr("tapped 3 times\n"));
    // Two members one after the other are one line, with what they cost in all
    // (10 x 1.15 and 10 x 1.15 x 1.15, each without its fraction).
    EXPECT_THAT(account, HasSubstr("bought 2 members of class 1"));
    // The two prices are 11.5 cut to 11 and 13.225 cut to 13, together 24. The rate is that of
    // three members at 0.1 each.
    EXPECT_THAT(account, HasSubstr(" for 24, now 0.3 a second\n"));
    // The prelude released class 1 by setting its saved flag, which must not be told as a release
    // made in play.
    EXPECT_THAT(account, Not(HasSubstr("released")));
    EXPECT_THAT(account, HasSubstr("s: count "));
    // One member comes from the prelude and two from the purchases.
    EXPECT_THAT(account, HasSubstr("; 3 taps; members: class 1 x3\n"));
}

// Does not use the shared prelude, because that marks class 1 as released and its story as shown.
// Here both are left unset, so the release button is offered and the story plays. The while-shown
// loop taps through the story without having to know how many lines it has.
TEST_F(ScriptRunnerTest, TheAccountTellsAReleaseAndAStoryWithItsLines) {
    ASSERT_EQ(run("set show_prologue bool true\n"
                  "set show_opening_talk bool true\n"
                  "set tutorial_end bool true\n"
                  "set is_roulette_help_dialog bool true\n"
                  "set current_count string 1000\n"
                  "wait 5.7\n"
                  "tap imgClass01/btnLvUp\n"
                  "wait 1\n"
                  "tap btnRelease\n"
                  "wait 2.5\n"
                  "touch 320 600\n"
                  "wait 2\n"
                  "while-shown btnTap\n"
                  "  tap btnTap\n"
                  "  wait 1.5\n"
                  "end\n"
                  "expect show_class_scenario1 true\n"),
              ScriptRunner::PASSED)
        << failure;
    EXPECT_THAT(account, HasSubstr("released class 1"));
    EXPECT_THAT(account, HasSubstr(" for 10, now 0.1 a second\n"));
    // The number of lines is left open, and the optional s lets a story of a single line pass too.
    EXPECT_THAT(account, testing::ContainsRegex("story: the story of class 1, [0-9]+ lines?\n"));
    EXPECT_THAT(account, HasSubstr("members: class 1 x1\n"));
}

// The first value does not fit in 32 bits, and the other two are the ends of the signed 64-bit
// range. A detour through a double would turn 9223372036854775807 into 9223372036854775808, so
// parsing, saving and comparing must all keep whole numbers whole.
TEST_F(ScriptRunnerTest, WholeNumbersAreStoredAsWrittenAcrossTheSixtyFourBitRange) {
    ASSERT_EQ(run("set big int 99999999999\n"
                  "set top int 9223372036854775807\n"
                  "set bottom int -9223372036854775808\n"
                  "expect big 99999999999\n"
                  "expect top 9223372036854775807\n"
                  "expect bottom -9223372036854775808\n"),
              ScriptRunner::PASSED)
        << failure;
}

// A clock move that would leave the calendar's years is a bad script at its
// line, and the clock stays where it was.
TEST_F(ScriptRunnerTest, AClockMovedPastTheCalendarIsABadScriptAtItsLine) {
    struct Case {
        const char* script;
        int64_t clockAfter;
    };
    // Every script first sets the clock absolutely, so no case depends on the one before. In the
    // third, each move is acceptable by itself; it is the resulting time that goes out of range,
    // which is known only while the script runs.
    const Case cases[] = {
        {"clock =253402300799\nclock +1\n", 253402300799},
        {"clock =-62135596800\nclock -1\n", -62135596800},
        {"clock =0\nclock +253402300799\nclock +1\n", 253402300799},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), ScriptRunner::BAD_SCRIPT);
        // Each script line ends with a newline, so their number is the number of the last line,
        // the one that must fail: 3 for the third case.
        const int lastLine = static_cast<int>(std::count(c.script, c.script + std::strlen(c.script), '\n'));
        EXPECT_THAT(failure, HasSubstr("line " + std::to_string(lastLine) + ":"));
        // The lines before the bad one have already run and keep their effect; only the refused
        // move is left out.
        EXPECT_EQ(engine::Clock::now(), c.clockAfter);
    }
}

// The wheel's result is random from run to run; the account names the one
// that was kept.
TEST_F(ScriptRunnerTest, TheAccountNamesTheWheelsResultThatWasKept) {
    // The script checks the saved roulette_mag itself, so the account's x3 is compared with a
    // value known to have been saved.
    ASSERT_EQ(run(std::string(HOME_WITH_CLASS_1) + "set release_roulette bool true\n"
                                                   "set daily_free_roulette_date string 2026-12-31\n"
                                                   "random 65 0\n"
                                                   "tap btnHomeRoulette\n"
                                                   "wait 0.5\n"
                                                   "tap btnThrow\n"
                                                   "wait 8.1\n"
                                                   "tap dialogRouletteResult/imgDialog/btnClose\n"
                                                   "expect roulette_mag 3\n"
                                                   "wait 1\n"),
              ScriptRunner::PASSED)
        << failure;
    // The time of the entry is matched loosely, while the result and the boost's length must be
    // exact.
    EXPECT_THAT(account, testing::ContainsRegex("[0-9.]+  the wheel's result: x3, kept as a 90 s boost\n"));
}
