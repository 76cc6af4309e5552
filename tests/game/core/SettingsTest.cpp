/*
 * Exercises the typed readers, which walk a path of text and number keys through the settings map,
 * and the launch check, which goes over a whole table. The readers work on GameManager's shared
 * settings, so a test loads the shipped table or assigns a small one there before its first read;
 * the check is handed its table as an argument. A reader that finds nothing usable returns a
 * neutral default instead of failing, which is why values and counted log lines are tested side by
 * side.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/SettingsCheck.h"
#include "engine/files/FileUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

using SettingsTest = CoreFixture;

TEST_F(SettingsTest, ShippedTableHasEveryKeyWithItsKindAndFormats) {
    loadShippedSettings();
    EXPECT_EQ(checkSettingsTable(GameManager::getInstance()->settings), 0);
    EXPECT_EQ(countLogLinesContaining("settings check"), 0);
}

TEST_F(SettingsTest, NumberedEntriesUsePlainDecimalKeys) {
    loadShippedSettings();
    // The number 10 and the text "10" must reach the same entry.
    EXPECT_EQ(settingString({"classes", 10, "name"}), setting("classes", "10", "name").asString());
    // Backs up the comparison above: a missing path reads as "", so equality alone could mean that
    // neither form found the entry.
    EXPECT_FALSE(settingString("classes", 10, "name").empty());
    EXPECT_GT(settingDouble("item", "boost", SHARE_BOOST_KEY, "effect_mag"), 0.0);
    EXPECT_GT(settingDouble("item", "boost", 0, "effect_time"), 0.0);
    // Text keys are matched as written; a leading zero is not stripped to find entry 1.
    EXPECT_FALSE(settingExists("classes", "01"));
    EXPECT_FALSE(settingExists("classes", 11));
    // This covers the two failed settingExists calls as well: asking whether a path exists logs
    // nothing.
    EXPECT_EQ(countLogLinesContaining("settings:"), 0);
}

TEST_F(SettingsTest, NumbersIndexArrays) {
    GameManager::getInstance()->settings =
        ValueMap{{"share", Value(ValueMap{{"memo", Value(ValueVector{Value("first"), Value("second")})}})}};
    EXPECT_EQ(settingString({"share", "memo", 1}), "second");
    // Two entries make 0 and 1 the valid indices. 2 is one past the end and -1 lies before the
    // start, and both read as missing rather than wrapping round.
    EXPECT_EQ(settingString({"share", "memo", 2}), "");
    EXPECT_EQ(settingString({"share", "memo", -1}), "");
    EXPECT_EQ(countLogLinesContaining("share/memo/2 is missing"), 1);
}

// Every reader gives its neutral default for a missing path, and names the whole
// path in exactly one log line however often the path is read.
TEST_F(SettingsTest, MissingKeyLogsWholePathOnceAndGivesDefault) {
    loadShippedSettings();
    // Eight paths read in 20 rounds make 160 reads, which may leave only eight lines.
    for (int tick = 0; tick < 20; ++tick) {
        EXPECT_EQ(settingInt({"production", 9, "unlock"}), 0);
        EXPECT_EQ(settingDouble({"classes", 11, "fecundity"}), 0.0);
        EXPECT_EQ(settingString({"dialog", "no_such_text"}), "");
        EXPECT_EQ(settingInt64Text({"classes", 12, "release"}), 0);
        EXPECT_FALSE(settingBool({"app", "flag"}));
        EXPECT_TRUE(settingMap({"item", "missing"}).empty());
        EXPECT_TRUE(settingVector({"record", "missing"}).empty());
        EXPECT_TRUE(setting({"nothing", "here"}).isNull());
    }
    for (const char* path :
         {"production/9/unlock", "classes/11/fecundity", "dialog/no_such_text", "classes/12/release",
          "app/flag", "item/missing", "record/missing", "nothing/here"}) {
        EXPECT_EQ(countLogLinesContaining(std::string(path) + " is missing"), 1) << path;
    }
}

// A path keeps its first keys in itself; one deeper than that, however it
// is built, reads and reports the same.
TEST_F(SettingsTest, DeepPathsResolveHoweverTheyAreBuilt) {
    // a/0/b/1/c/2/d/3, eight dictionaries deep (numbers as their decimal text).
    Value tree("deep");
    // Builds from the inside out: each step wraps the tree so far in a map with one entry, so "3"
    // ends up innermost and "a", the last step, outermost.
    for (const char* step : {"3", "d", "2", "c", "1", "b", "0", "a"}) {
        // The new map is complete before the assignment starts, so tree can be moved from and
        // assigned to in one statement.
        tree = Value(ValueMap{{step, std::move(tree)}});
    }
    GameManager::getInstance()->settings = std::move(tree.asValueMap());

    EXPECT_EQ(settingString("a", 0, "b", 1, "c", 2, "d", 3), "deep");
    EXPECT_EQ(settingStringRef({"a", 0, "b", 1, "c", 2, "d", 3}), "deep");
    SettingPath built{"a"};
    for (SettingKey key : {SettingKey(0), SettingKey("b"), SettingKey(1), SettingKey("c"), SettingKey(2),
                           SettingKey("d"), SettingKey(3)}) {
        // child() returns the longer path, so the result has to be assigned back. One starting key
        // and seven steps give the eight keys checked below.
        built = built.child(key);
    }
    EXPECT_EQ(built.keys().size(), 8u);
    EXPECT_EQ(settingString(built), "deep");
    EXPECT_EQ(settingString(SettingPath(std::vector<SettingKey>{"a", 0, "b", 1, "c", 2, "d", 3})), "deep");

    // Only the last key differs from the tree, 4 instead of 3, so the walk fails at the eighth
    // step and the log line must still hold all the keys before it.
    EXPECT_EQ(settingString("a", 0, "b", 1, "c", 2, "d", 4), "");
    EXPECT_EQ(countLogLinesContaining("a/0/b/1/c/2/d/4 is missing"), 1);
}

// The copy-free read refers into the table itself.
TEST_F(SettingsTest, StringReferenceReadsTheTableInPlace) {
    GameManager::getInstance()->settings = ValueMap{
        {"chat",
         Value(ValueVector{Value(ValueMap{{"chat", Value(std::string(200, 'x'))}, {"stand", Value(1)}})})}};
    const std::string& text = settingStringRef("chat", 0, "chat");
    // Compares addresses, since a copy would have the same text. Such a reference is good only
    // while the table keeps that string, so it must not be used once settings has been replaced.
    EXPECT_EQ(&text, &setting("chat", 0, "chat").stringRef());
    EXPECT_EQ(text, std::string(200, 'x'));
    // Even a failed read has to return a reference, here to an empty string. stand exists with the
    // wrong kind, while index 1 lies past the only entry; the log words the two differently.
    EXPECT_EQ(settingStringRef("chat", 0, "stand"), "");
    EXPECT_EQ(settingStringRef("chat", 1, "chat"), "");
    EXPECT_EQ(countLogLinesContaining("chat/0/stand is an integer, expected a string"), 1);
    EXPECT_EQ(countLogLinesContaining("chat/1/chat is missing"), 1);
}

TEST_F(SettingsTest, WrongKindIsReportedAndGivesDefault) {
    GameManager::getInstance()->settings = ValueMap{
        {"classes", Value(ValueMap{{"1", Value(ValueMap{{"name", Value(7)},
                                                        {"fecundity", Value("0.5")},
                                                        {"release", Value(15)},
                                                        {"memo", Value(ValueMap{})}})}})},
        {"flower", Value(ValueMap{{"1", Value("one")}})},
    };
    // Nothing is converted between kinds: the integer 7 does not become "7", the text "0.5" does
    // not become a number, and the integer 15 does not pass for decimal text.
    EXPECT_EQ(settingString("classes", 1, "name"), "");
    EXPECT_EQ(settingDouble("classes", 1, "fecundity"), 0.0);
    EXPECT_EQ(settingInt64Text("classes", 1, "release"), 0);
    EXPECT_TRUE(settingVector("classes", 1, "memo").empty());
    // A step through something that is no container is simply missing.
    EXPECT_EQ(settingInt("flower", 1, "exp"), 0);
    EXPECT_EQ(countLogLinesContaining("classes/1/name is an integer, expected a string"), 1);
    EXPECT_EQ(countLogLinesContaining("classes/1/fecundity is a string, expected a number"), 1);
    EXPECT_EQ(countLogLinesContaining("classes/1/release is an integer, expected decimal integer text"), 1);
    // flower/1 exists but is text, so it has no exp below it. The line still names the full path
    // asked for, not the step where the walk ended.
    EXPECT_EQ(countLogLinesContaining("flower/1/exp is missing"), 1);
}

TEST_F(SettingsTest, DecimalTextReadsLeadingDigitsAsSixtyFourBits) {
    GameManager::getInstance()->settings = ValueMap{{"p", Value(ValueMap{
                                                              {"big", Value("90000000000")},
                                                              {"six", Value("1234.500000")},
                                                              {"negative", Value("-42")},
                                                              {"words", Value("lots")},
                                                              {"huge", Value("99999999999999999999")},
                                                          })}};
    // 90000000000 is far above the 32-bit limit of 2147483647, so a reader that went through int
    // would lose it.
    EXPECT_EQ(settingInt64Text("p", "big"), 90000000000LL);
    // Reading stops at the point, so "1234.500000" gives 1234, and the fraction is dropped.
    EXPECT_EQ(settingInt64Text("p", "six"), 1234);
    EXPECT_EQ(settingInt64Text("p", "negative"), -42);
    EXPECT_EQ(settingInt64Text("p", "words"), 0);
    // Twenty nines exceed INT64_MAX, 9223372036854775807, so the result is held at that limit
    // instead of wrapping, and the text is logged.
    EXPECT_EQ(settingInt64Text("p", "huge"), INT64_MAX);
    // Without a leading digit there is no number to read: the result is 0 and the line quotes the
    // text, which tells it from a stored "0".
    EXPECT_EQ(countLogLinesContaining("p/words holds \"lots\""), 1);
    EXPECT_EQ(countLogLinesContaining("p/huge holds"), 1);
}

TEST_F(SettingsTest, IntegerValueIsAcceptedWhereANumberIsExpected) {
    GameManager::getInstance()->settings = ValueMap{{"item", Value(ValueMap{{"mag", Value(2)}})}};
    // Widening goes one way: 2 reads as 2.0 without a log line, but the launch check below reports
    // 2.5 where an integer is expected.
    EXPECT_EQ(settingDouble("item", "mag"), 2.0);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SettingsTest, FormatWithOtherConversionsIsRefused) {
    GameManager::getInstance()->settings = ValueMap{{"shop", Value(ValueMap{
                                                                 {"good", Value("%02d:%02d")},
                                                                 {"swapped", Value("%s left")},
                                                                 {"writes", Value("%n%d")},
                                                             })}};
    // The second argument lists the values the caller will pass, in order. Width and zero padding
    // do not matter, so %02d counts as a plain d.
    EXPECT_EQ(settingFormat({"shop", "good"}, "d d"), "%02d:%02d");
    // A %s would take the caller's int for a pointer to text, so the reader hands back an empty
    // format instead.
    EXPECT_EQ(settingFormat({"shop", "swapped"}, "d d"), "");
    // %n prints nothing but stores a count through a pointer, so the whole format is refused
    // although the %d after it would fit.
    EXPECT_EQ(settingFormat({"shop", "writes"}, "d"), "");
    EXPECT_EQ(countLogLinesContaining("shop/swapped is not a format taking (d d)"), 1);
    EXPECT_EQ(countLogLinesContaining("shop/writes is not a format"), 1);
}

// The launch check names each fault of a damaged table on its own line.
TEST_F(SettingsTest, CheckReportsEachMissingOrFaultyKey) {
    loadShippedSettings();
    ValueMap table = GameManager::getInstance()->settings;
    table["classes"].asValueMap()["10"].asValueMap().erase("name");
    table["item"].asValueMap()["boost"].asValueMap().erase("99");  // effect_mag and effect_time
    // A comma is not part of decimal integer text, so this is a fault even though a digit leads.
    table["production"].asValueMap()["8"].asValueMap()["release"] = Value("1,000");
    // The log line spells out the conversions found in the table's text, so "%s:%02d" is reported
    // as (s d).
    table["shop"].asValueMap()["boost_text"] = Value("%s:%02d");
    table["classes"].asValueMap()["head_left"] = Value("%s x%d %s");  // the unit may be used
    table["record"].asValueMap()["status"].asValueVector().resize(6);
    table["tutorial"].asValueMap().erase("dialog_text6");
    table["flower"].asValueMap()["3"].asValueMap()["exp"] = Value(2.5);
    table.erase("scenario");

    // Nine edits and nine faults, but not one for one: erasing boost/99 loses two keys and counts
    // twice, while the head_left text is acceptable and counts as none.
    EXPECT_EQ(checkSettingsTable(table), 9);
    for (const char* path : {"classes/10/name is missing", "item/boost/99/effect_mag is missing",
                             "item/boost/99/effect_time is missing", "production/8/release holds \"1,000\"",
                             "shop/boost_text is a format taking (s d)", "record/status has 6 entries",
                             "tutorial/dialog_text6 is missing",
                             "flower/3/exp is a real, expected an integer", "scenario is missing"}) {
        // With nine faults counted and nine paths found here, each fault has its own line.
        EXPECT_EQ(countLogLinesContaining(path), 1) << path;
    }
}

TEST_F(SettingsTest, CheckOfAnEmptyTableCountsEveryKey) {
    const int faults = checkSettingsTable(ValueMap{});
    // Every leaf of the tree is reported, not just the sections.
    EXPECT_GT(faults, 150);
    // The check goes on below a missing section: classes itself is absent, yet the key two levels
    // down is named with its full path.
    EXPECT_EQ(countLogLinesContaining("classes/10/memo_release is missing"), 1);
    EXPECT_EQ(countLogLinesContaining("chat is missing"), 1);
}
