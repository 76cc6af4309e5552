// The flower dialogs' OK: a press effect, the button disabled at once, the
// dialog's own step, and the dialog gone after its fade.

#include <gtest/gtest.h>

#include "FlowerFixture.h"
#include "engine/ui/Button.h"

namespace {

// Opens the two flower dialogs through a table of member function pointers and follows each from
// its creation to its removal after OK. The table holds what differs between them: the root's
// name, the heading, and whether OK saves the end of the tutorial. The second test walks the real
// path instead, from a first entry through OK to a second entry that must not start the tutorial
// story again.
struct DialogCase {
    const char* name;
    void (Common::*open)();
    const char* root;
    bool heading;
    bool setsTutorialEnd;
};

const DialogCase DIALOG_CASES[] = {
    {"flower tutorial", &Common::createFlowerTutorialDialog, "dialogFlowerHelp", true, true},
    {"bloom", &Common::createFlowerBloomDialog, "dialogFlowerBloom", false, false},
};

}  // namespace

TEST_F(FlowerTest, TheOkOfAFlowerDialogActsOnceAndClosesIt) {
    for (const DialogCase& c : DIALOG_CASES) {
        SCOPED_TRACE(c.name);
        // True during the entry so that the tutorial story does not start, then false again so
        // that a write by OK can be seen.
        setBool("flower_tutorial_end", true);
        FlowerScene* flower = enterFlower();
        setBool("flower_tutorial_end", false);
        (flower->*c.open)();
        engine::Node* dialog = flower->getChildByName(c.root);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), Z_POPUP);
        EXPECT_EQ(dialog->getTag(), -1) << "pop-ups carry no tag";
        EXPECT_FALSE(engine::ui::Helper::seekWidgetByName(dialog, "btnClose")->isVisible());
        // The heading is optional: a dialog without such a widget skips the check.
        if (engine::Node* head = engine::ui::Helper::seekWidgetByName(dialog, "imgHead")) {
            EXPECT_EQ(head->isVisible(), c.heading);
        }
        game.advance(1);
        auto* ok = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(dialog, "btnOk"));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(game.tap(std::string(c.root) + "/btnOk"));
        EXPECT_FALSE(ok->isEnabled()) << "a second press does nothing";
        EXPECT_EQ(audioCalls(engine::AudioCall::Kind::PlayEffect, 21), 1);
        // The bloom dialog must leave the flag false, so that its OK does not count as finishing
        // the tutorial.
        EXPECT_EQ(savedBool("flower_tutorial_end"), c.setsTutorialEnd);
        game.advance(0.5);
        EXPECT_EQ(flower->getChildByName(c.root), nullptr);
    }
}

TEST_F(FlowerTest, AFinishedFlowerTutorialIsNotPlayedAgain) {
    setBool("flower_tutorial_end", false);
    FlowerScene* flower = enterFlower();
    EXPECT_EQ(scenariosStarted(ScenarioId::FlowerTutorial), 1);
    flower->createFlowerTutorialDialog();
    game.advance(1);
    ASSERT_TRUE(game.tap("dialogFlowerHelp/btnOk"));
    enterFlower();
    // The log was not cleared in between, so a story started by the second entry would raise the
    // count to 2.
    EXPECT_EQ(scenariosStarted(ScenarioId::FlowerTutorial), 1);
}
