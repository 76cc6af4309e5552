/*
 * Checks how parseScript turns text into commands and how savedValueMatches compares a saved value
 * with an expected one. A good script gives a list of commands with their line, arguments, numbers
 * and block partner; a bad one gives an error, its line and an empty list. Spelling, ranges and
 * block pairing are all settled at this stage, before a game is needed. One test also passes its
 * bad scripts to ScriptRunner on a session that was never launched, to show that they are refused
 * there with the same line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

#include "GameSession.h"
#include "Script.h"
#include "ScriptRunner.h"

TEST(Script, AcceptsEveryCommandAndSkipsComments) {
    auto parsed = parseScript(
        "# comment\n"
        "wait 1.5\n"
        "tap header/btnHelp   # trailing comment\n"
        "touch 320 568\n"
        "swipe 1 2 3 4 0.5\n"
        "background\nforeground\n"
        "clock +3600\nclock =1798761600\nclock -5\n"
        "random 1 2 3\n"
        "set current_count string 12 34\n"
        "set tutorial_end bool true\n"
        "set roulette_mag double 1.5\n"
        "expect current_count 12 34\n"
        "expect-scene 1\n"
        "expect-node tapButton\n"
        "host postShareNotification\n"
        "\n"
        "dump\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 18u);
    EXPECT_EQ(parsed.commands[0].line, 2);
    EXPECT_EQ(parsed.commands[1].args[0], "header/btnHelp");
    // rest keeps everything after the command word, so a string value may contain spaces, as 12 34
    // does here.
    EXPECT_EQ(parsed.commands[10].rest, "current_count string 12 34");
}

TEST(Script, RejectsBadLinesWithTheirLineNumber) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"wait\n", 1},
        {"wait soon\n", 1},
        {"wait 1\nfly away\n", 2},
        {"touch 1\n", 1},
        {"swipe 1 2 3 4\n", 1},
        {"clock 5\n", 1},
        {"clock +x\n", 1},
        {"random\n", 1},
        {"set k int\n", 1},
        {"set k int many\n", 1},
        {"set k bool yes\n", 1},
        {"set k long 5\n", 1},
        {"expect k\n", 1},
        {"expect-scene home\n", 1},
        {"background now\n", 1},
        {"\n\n# c\ntap\n", 4},
        {"repeat\n", 1},
        {"repeat 0\nend\n", 1},
        {"repeat 2.5\nend\n", 1},
        {"repeat 1001\nend\n", 1},
        {"while-shown\nend\n", 1},
        {"account now\n", 1},
        {"wait 1\nend\n", 2},
        {"end 3\n", 1},
        {"repeat 2\nwait 1\n", 1},
        {"repeat 2\nwhile-shown x\nend\n", 1},
        {"repeat 2\nend\nwhile-shown x\nwait 1\n", 3},
        {"locate\n", 1},
        {"locate a b\n", 1},
        {"host\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = parseScript(c.text);
        EXPECT_NE(parsed.error, "");
        EXPECT_EQ(parsed.errorLine, c.line);
        // Commands read before the bad line are dropped as well, so a caller cannot run half a
        // script: wait 1 followed by fly away yields nothing.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(Script, PairsEveryBlockWithItsEnd) {
    auto parsed = parseScript(
        "repeat 3\n"
        "  while-shown btnTap\n"
        "    tap btnTap\n"
        "  end\n"
        "  account\n"
        "end\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 6u);
    // match is an index into commands, not a line number, and it points both ways: the runner can
    // jump from the opener to its end and back.
    EXPECT_EQ(parsed.commands[0].match, 5);
    EXPECT_EQ(parsed.commands[5].match, 0);
    EXPECT_EQ(parsed.commands[1].match, 3);
    EXPECT_EQ(parsed.commands[3].match, 1);
    // Commands that are not part of a pair carry -1, since 0 is a valid index.
    EXPECT_EQ(parsed.commands[2].match, -1);
}

TEST(Script, SavedValuesMatchByTextNumberOrBool) {
    EXPECT_TRUE(savedValueMatches("60.000000", "60"));
    EXPECT_TRUE(savedValueMatches("1", "true"));
    EXPECT_TRUE(savedValueMatches("0", "false"));
    EXPECT_TRUE(savedValueMatches("<none>", "<none>"));
    EXPECT_TRUE(savedValueMatches("Mar 01,\n9:05 AM", "Mar 01,\n9:05 AM"));
    // Numbers are compared without tolerance, so even a difference of one millionth is a mismatch.
    EXPECT_FALSE(savedValueMatches("60.000001", "60"));
    EXPECT_FALSE(savedValueMatches("2", "true"));
    EXPECT_FALSE(savedValueMatches("<none>", "0"));
    EXPECT_FALSE(savedValueMatches("", "0"));
}

// Numbers a command cannot use as they stand (not finite, beyond what the
// command takes, or a fraction where a whole number is meant) make the script
// bad before anything runs, naming the line.
TEST(Script, RefusesNumbersOutOfRangeOrNotFinite) {
    // Several entries lie one step past a limit that the next test accepts, such as 604801 and
    // 4294967296. Others fit their type but not their use: 9223372036854775807 is a valid 64-bit
    // number, yet too late for the clock. The last entry brings its own end, so that the count is
    // the only thing wrong with it.
    const char* badLines[] = {
        "wait inf",
        "wait -inf",
        "wait nan",
        "wait 1e300",
        "wait 1e400",
        "wait 604801",
        "wait -1",
        "touch nan 5",
        "touch 5 1e39",
        "swipe 1 2 3 4 inf",
        "swipe 1 2 inf 4 0.5",
        "swipe 1 2 3 4 -0.5",
        "clock +1e30",
        "clock +1.5",
        "clock +nan",
        "clock =inf",
        "clock =9223372036854775807",
        "clock -9223372036854775808",
        "clock +315537897600",  // more than the clock's whole span
        "clock =0x10",
        "random -1",
        "random 4294967296",
        "random 1.5",
        "random nan",
        "set k int 99999999999999999999",
        "set k int -99999999999999999999",
        "set k int 1.5",
        "set k int 1e3",
        "set k int nan",
        "set k float 1e39",
        "set k float inf",
        "set k float nan",
        "set k double 1e400",
        "set k double -inf",
        "set k double nan",
        "expect-scene 99999999999999999999",
        "expect-scene 1.5",
        "repeat 99999999999999999999\nend",
    };
    GameSession notLaunched({});  // a bad script is refused before anything runs
    for (const char* line : badLines) {
        SCOPED_TRACE(line);
        const std::string script = std::string("wait 1\n") + line + "\n";
        const ScriptParseResult parsed = parseScript(script);
        EXPECT_EQ(parsed.errorLine, 2);
        EXPECT_TRUE(parsed.commands.empty());
        if (parsed.error.empty()) {
            ADD_FAILURE() << "taken as a good script";
            continue;  // and never run on a game that is not there
        }
        std::ostringstream out;
        ScriptRunner runner(notLaunched, out);
        EXPECT_EQ(runner.run(script), ScriptRunner::BAD_SCRIPT);
        // rfind with start position 0 can match only at the beginning, so this requires the
        // message to start with the line number.
        EXPECT_EQ(runner.getFailure().rfind("line 2: ", 0), 0u) << runner.getFailure();
        // The failure is the whole output, which shows that no command printed anything before the
        // refusal.
        EXPECT_EQ(out.str(), runner.getFailure() + "\n");
    }
}

// The edges of each range are still good scripts, and each number is read
// exactly as written (no trip through a double for the whole ones).
TEST(Script, ReadsNumbersAtTheEdgesOfTheirRangesExactly) {
    struct Case {
        const char* line;
        std::vector<double> numbers;
        std::vector<int64_t> wholes;
    };
    // Real values are kept in numbers and whole ones in wholes, and the list that is not used
    // stays empty. A relative clock move stores its amount without the minus sign, whereas an
    // absolute time keeps it. The largest move, 315537897599, is the distance between the two
    // clock limits: 253402300799 + 62135596800.
    const Case cases[] = {
        {"wait 604800", {604800}, {}},
        {"wait 0", {0}, {}},
        {"touch -100000 100000", {-100000, 100000}, {}},
        {"swipe 1 2 3 4 604800", {1, 2, 3, 4, 604800}, {}},
        {"clock =253402300799", {}, {253402300799}},
        {"clock =-62135596800", {}, {-62135596800}},
        {"clock -315537897599", {}, {315537897599}},
        {"random 0 4294967295", {}, {0, 4294967295}},
        {"set k int 9223372036854775807", {}, {INT64_MAX}},
        {"set k int -9223372036854775808", {}, {INT64_MIN}},
        {"set k int +5", {}, {5}},
        {"set k float 3.4e38", {3.4e38}, {}},
        {"set k double -1.7e308", {-1.7e308}, {}},
        {"repeat 1000\nend", {}, {1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto parsed = parseScript(std::string(c.line) + "\n");
        ASSERT_EQ(parsed.error, "");
        // The comparison is exact, so the float value 3.4e38 must still be held as a double;
        // narrowed to float it would no longer be equal.
        EXPECT_EQ(parsed.commands[0].numbers, c.numbers);
        EXPECT_EQ(parsed.commands[0].wholes, c.wholes);
    }
}
