#include <gtest/gtest.h>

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
    EXPECT_EQ(parsed.commands[0].match, 5);
    EXPECT_EQ(parsed.commands[5].match, 0);
    EXPECT_EQ(parsed.commands[1].match, 3);
    EXPECT_EQ(parsed.commands[3].match, 1);
    EXPECT_EQ(parsed.commands[2].match, -1);
}

TEST(Script, SavedValuesMatchByTextNumberOrBool) {
    EXPECT_TRUE(savedValueMatches("60.000000", "60"));
    EXPECT_TRUE(savedValueMatches("1", "true"));
    EXPECT_TRUE(savedValueMatches("0", "false"));
    EXPECT_TRUE(savedValueMatches("<none>", "<none>"));
    EXPECT_TRUE(savedValueMatches("Mar 01,\n9:05 AM", "Mar 01,\n9:05 AM"));
    EXPECT_FALSE(savedValueMatches("60.000001", "60"));
    EXPECT_FALSE(savedValueMatches("2", "true"));
    EXPECT_FALSE(savedValueMatches("<none>", "0"));
    EXPECT_FALSE(savedValueMatches("", "0"));
}
