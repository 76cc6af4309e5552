/*
 * Checks the heading of each class line on the home scene: name and member count on the left,
 * production per second on the right, with an icon beside each. The tests write members, items and
 * format settings through the ClassesTest fixture before enterHome, because the lines are built
 * from those values then. The last group gets its heading by releasing a class from the dialog
 * instead. Texts are compared to the last blank, since icons stand in some of those blanks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassesFixture.h"
#include "OpaqueBox.h"
#include "core/Settings.h"
#include "engine/base/Log.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"

// A saved state of class n and the two texts its line should then show.
struct HeadingCase {
    int n;
    int members;
    bool item;
    const char* left;
    const char* right;
};

class HeadingBuildTest : public ClassesTest, public ::testing::WithParamInterface<HeadingCase> {};

// The heading shows the class's own production: doubled from the thirtieth
// member on, and multiplied by its power-up item.
TEST_P(HeadingBuildTest, ReleasedLinesShowNameMembersAndProduction) {
    const HeadingCase& c = GetParam();
    setMembers(c.n, c.members);
    setBool(SavedKeys::classItem(c.n), c.item);
    enterHome();
    EXPECT_EQ(headingText(c.n, TAG_HEADING_LEFT), c.left);
    EXPECT_EQ(headingText(c.n, TAG_HEADING_RIGHT), c.right);
    EXPECT_FALSE(lineWidget(c.n, "imgLockLeft")->isVisible());
    EXPECT_FALSE(lineWidget(c.n, "imgLockRight")->isVisible());

    engine::Node* status = lineWidget(c.n, "imgStatus");
    // The drawing order within a line is status 151, locks 152, level-up button 153: closed locks
    // cover the status, and the button stays above both.
    EXPECT_EQ(status->getLocalZOrder(), 151);
    engine::Node* left = status->getChildByTag(TAG_HEADING_LEFT);
    engine::Node* right = status->getChildByTag(TAG_HEADING_RIGHT);
    EXPECT_EQ(left->getPosition(), engine::Vec2(50, 58));
    // Measured from the right end of the status picture, so the text keeps its distance when the
    // picture's width changes.
    EXPECT_EQ(right->getPosition(), engine::Vec2(status->getContentSize().width - 40, 58));
    // The content size is unscaled and has to be multiplied by the scale. A text 200 wide at scale
    // 0.5 and x = 50 puts the icon at 50 + 100 + 3 = 153.
    EXPECT_FLOAT_EQ(status->getChildByTag(TAG_COUNT_ICON)->getPositionX(),
                    left->getPositionX() + left->getContentSize().width * left->getScale() + 3);
    // The rate's icon stands in the blanks between the figure and its unit
    // word, clear of the glyphs on both sides.
    auto* rate = static_cast<engine::Label*>(right);
    const std::string text(rate->getString());
    // In "5.0    /sec" the last blank is at 6, so the unit starts at 7; going back over the blanks
    // from 6 finds the figure's last digit at 2. These positions also serve as letter indices in
    // the label.
    const size_t unit = text.find_last_of(' ') + 1;
    const size_t figureEnd = text.find_last_not_of(' ', unit - 1);
    const engine::Rect icon = opaqueBox(*status->getChildByTag(TAG_RATE_ICON));
    EXPECT_GE(icon.getMinX(), engine::worldBox(*rate->getLetter(static_cast<int>(figureEnd))).getMaxX())
        << text;
    EXPECT_LE(icon.getMaxX(), engine::worldBox(*rate->getLetter(static_cast<int>(unit))).getMinX()) << text;
}

// Class 2 makes 1.0 per member: 29 give 29.0, while 30 give 30 * 2 = 60.0. Its item doubles 5
// members to 10.0. The class 5 row has both factors at once, and a thousands separator.
INSTANTIATE_TEST_SUITE_P(Headings, HeadingBuildTest,
                         ::testing::Values(HeadingCase{2, 5, false, "Moss Minstrels x5", "5.0    /sec"},
                                           HeadingCase{2, 29, false, "Moss Minstrels x29", "29.0    /sec"},
                                           HeadingCase{2, 30, false, "Moss Minstrels x30", "60.0    /sec"},
                                           HeadingCase{2, 5, true, "Moss Minstrels x5", "10.0    /sec"},
                                           HeadingCase{5, 40, true, "Cloud Puppeteers x40",
                                                       "41,600.0     /sec"}));

TEST_F(ClassesTest, UnreleasedLinesKeepTheirLocksAndHaveNoHeading) {
    // Only class 1 has a member, so every line from 2 on must still be locked.
    setMembers(1, 1);
    enterHome();
    for (int n = 2; n <= CLASS_COUNT; ++n) {
        EXPECT_TRUE(lineWidget(n, "imgLockLeft")->isVisible()) << n;
        EXPECT_EQ(lineWidget(n, "imgLockLeft")->getLocalZOrder(), 152);
        EXPECT_EQ(lineWidget(n, "btnLvUp")->getLocalZOrder(), 153);
        // The heading label must be absent altogether, not just empty.
        EXPECT_EQ(lineWidget(n, "imgStatus")->getChildByTag(TAG_HEADING_LEFT), nullptr) << n;
    }
}

// A heading text that does not take the values the line passes is shown
// empty, with the key named in the log, rather than handed to printf.
TEST_F(ClassesTest, AMismatchedHeadingFormatShowsWithoutItsValues) {
    // The line passes a name and then a count, but this format wants the number first. Given to
    // printf, the count would be read as a pointer to text.
    GameManager::getInstance()->settings["classes"].asValueMap()["head_left"] =
        engine::Value("%d members of %s");
    clearSettingWarnings();
    std::vector<std::string> lines;
    // The sink writes into the local vector, so the previous one must be put back before this test
    // returns.
    engine::LogSink previous =
        engine::setLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    setMembers(2, 4);
    enterHome();
    engine::setLogSink(previous);
    // The specifiers are dropped and the plain text between them stays. The right heading has a
    // format of its own and is not affected.
    EXPECT_EQ(headingText(2, TAG_HEADING_LEFT), " members of ");
    EXPECT_EQ(headingText(2, TAG_HEADING_RIGHT), "4.0    /sec");
    bool named = false;
    for (const std::string& line : lines) {
        named = named || line.find("head_left") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

struct ReleaseFormatCase {
    const char* format;
    const char* left;
};

// Runs the same release once per format; the values offered stay the same, and only what the
// format takes from them differs.
class ReleaseHeadingFormatTest : public ClassesTest,
                                 public ::testing::WithParamInterface<ReleaseFormatCase> {};

// Right after a release the class's unit is offered to the format as a third
// value; a format without it is just as good.
TEST_P(ReleaseHeadingFormatTest, TheUnitIsOfferedAfterTheCount) {
    GameManager::getInstance()->settings["classes"].asValueMap()["head_left"] =
        engine::Value(GetParam().format);
    // More than enough for class 1, whose release costs 10.
    setText("current_count", "1000");
    enterHome();
    openDialog(1);
    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_EQ(headingText(1, TAG_HEADING_LEFT), GetParam().left);
}

// The first format leaves the unit unused. In the second, two blanks come before "claps": one from
// the format, one from the unit itself. The third wants a number where the unit is text, so all
// values are dropped and only its two blanks remain.
INSTANTIATE_TEST_SUITE_P(Formats, ReleaseHeadingFormatTest,
                         ::testing::Values(ReleaseFormatCase{"%s x%d", "Lantern Jugglers x1"},
                                           ReleaseFormatCase{"%s x%d %s", "Lantern Jugglers x1  claps"},
                                           ReleaseFormatCase{"%s %d %d", "  "}));
