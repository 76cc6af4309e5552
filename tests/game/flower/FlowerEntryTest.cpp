// What the flower scene shows on entry: the flower tutorial on the first
// visit, scenario 400 after the Epilogue, the glow of a bloom after the
// ending, or the one-time help dialog.

#include <gtest/gtest.h>

#include "FlowerFixture.h"
#include "story/StoryPlayer.h"

namespace {

// Enters the flower scene under different saved progress and checks that it shows one of four
// things or none: a story after the Epilogue, the glow, the help dialog, or the tutorial story.
// The progress has to be written before enterFlower, since the entry itself makes the choice. Most
// of it is saved settings, but epilogueFinished lives in GameManager and is reset by the entry.
// The later tests look closer at the help dialog and at the tutorial story, line by line.
struct EntryCase {
    const char* name;
    int level;
    bool tutorialEnd;
    bool endingSeen;
    bool recollectionSeen;
    bool epilogueSeen;
    bool helpSeen;
    bool epilogueFinished;
    // What the entry shows.
    bool afterEpilogueStory;
    bool glow;
    bool help;
    bool flowerTutorial;
};

// Rows two and three differ only in epilogueFinished, which turns the glow into the story. The
// "growing" row shows the help dialog, and each of the four rows after it changes a single flag of
// that row, which is enough to keep the dialog away.
const EntryCase ENTRY_CASES[] = {
    {"first visit", 1, false, false, false, false, false, false, false, false, false, true},
    {"back from a finished Epilogue", 6, true, true, true, false, false, true, true, false, false, false},
    {"bloomed after the ending", 6, true, true, true, false, false, false, false, true, false, false},
    {"bloomed, ending not seen", 6, true, false, true, false, false, false, false, false, false, false},
    {"bloomed, epilogue seen", 6, true, true, true, true, false, false, false, false, false, false},
    {"growing after ending and recollection", 3, true, true, true, false, false, false, false, false, true,
     false},
    {"help already seen", 3, true, true, true, false, true, false, false, false, false, false},
    {"ending not seen", 3, true, false, true, false, false, false, false, false, false, false},
    {"recollection not seen", 3, true, true, false, false, false, false, false, false, false, false},
    {"epilogue seen while growing", 3, true, true, true, true, false, false, false, false, false, false},
};

}  // namespace

TEST_F(FlowerTest, TheEntryShowsOneThingByTheSavedProgress) {
    for (const EntryCase& c : ENTRY_CASES) {
        SCOPED_TRACE(c.name);
        // scenariosStarted counts lines in this log, so the starts of earlier cases have to be
        // dropped.
        log.clear();
        // Each pass writes every setting the table covers, because the values of the previous
        // case, and the help flag its entry may have saved, would otherwise remain.
        setInt("flower_level", c.level);
        setBool("flower_tutorial_end", c.tutorialEnd);
        setBool("show_ending", c.endingSeen);
        setBool("show_recollection", c.recollectionSeen);
        setBool("show_epilogue", c.epilogueSeen);
        setBool("flower_help_dialog", c.helpSeen);
        GameManager::getInstance()->epilogueFinished = c.epilogueFinished;

        FlowerScene* flower = enterFlower();
        EXPECT_EQ(scenariosStarted(ScenarioId::AfterEpilogue), c.afterEpilogueStory ? 1 : 0);
        EXPECT_FALSE(GameManager::getInstance()->epilogueFinished) << "read once";
        EXPECT_EQ(hasGlow(flower), c.glow);
        EXPECT_EQ(flower->getChildByName("dialogFlowerHelp") != nullptr, c.help);
        EXPECT_EQ(scenariosStarted(ScenarioId::FlowerTutorial), c.flowerTutorial ? 1 : 0);
        if (c.help) {
            EXPECT_TRUE(savedBool("flower_help_dialog")) << "shown once";
        }
    }
}

TEST_F(FlowerTest, TheHelpDialogHasNoHeadingAndComesOnce) {
    setInt("flower_level", 2);
    setBool("show_ending", true);
    setBool("show_recollection", true);
    FlowerScene* flower = enterFlower();
    engine::Node* dialog = flower->getChildByName("dialogFlowerHelp");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), Z_POPUP);
    EXPECT_FALSE(engine::ui::Helper::seekWidgetByName(dialog, "imgHead")->isVisible());
    EXPECT_FALSE(engine::ui::Helper::seekWidgetByName(dialog, "btnClose")->isVisible());

    // No setting is touched between the two entries, so what keeps the dialog away is the flag
    // saved when it was first shown.
    flower = enterFlower();
    EXPECT_EQ(flower->getChildByName("dialogFlowerHelp"), nullptr);
}

// The first visit's story is told over the flower itself, by a cast member on
// the stage, and teaches the one thing the flower needs: guests swiped up.
TEST_F(FlowerTest, TheFlowerTutorialStoryTalksOverTheFlowerAndTellsTheSwipe) {
    setBool("flower_tutorial_end", false);
    FlowerScene* flower = enterFlower();
    ASSERT_EQ(scenariosStarted(ScenarioId::FlowerTutorial), 1);
    bool toldTheSwipe = false;
    // Ends when the story layer disappears, and after ten lines at the latest, so a story that
    // does not move on cannot hang the test.
    for (int line = 1; flower->getChildByTag(TAG_STORY_LAYER) != nullptr && line <= 10; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        game.advance(6);  // typed out, and any stage effect over
        engine::Node* stage = flower->storyPlayer().storyLayer;
        EXPECT_EQ(stage->getChildByTag(TAG_COVER), nullptr) << "nothing blacks the stage out";
        EXPECT_TRUE(stage->getChildByTag(TAG_LEFT_CHARACTER) != nullptr ||
                    stage->getChildByTag(TAG_RIGHT_CHARACTER) != nullptr)
            << "someone on the stage says the line";
        const std::string& text = flower->storyPlayer().lineText;
        // Leaving out the first letter matches both "Swipe" and "swipe". Both words must occur in
        // the same line, and once found the result stays true for the remaining lines.
        toldTheSwipe =
            toldTheSwipe || (text.find("wipe") != std::string::npos && text.find(" up") != std::string::npos);
        // The last line is checked like the others, but not tapped away.
        if (flower->storyPlayer().scenarioFinished) {
            break;
        }
        ASSERT_TRUE(game.tap("btnTap"));
    }
    EXPECT_TRUE(toldTheSwipe) << "a line says that guests are swiped up to the flower";
}
