// The profile of a released class: a tap-to-close dialog on the memo layout's
// first page that any tap closes after half a second.

#include <gtest/gtest.h>

#include <string>

#include "ContentDialogFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace {

// Has to equal the tag createProfileDialog() gives its root, or open() returns null.
constexpr int TAG_PROFILE = 25;

class ProfileDialogTest : public ContentDialogTest {
protected:
    // The tutorial flag is saved before the home scene is entered, so the scene is built with the
    // tutorial already over.
    void SetUp() override {
        ContentDialogTest::SetUp();
        setBool("tutorial_end", true);
        layer = enter(SceneId::Home);
    }
    // Sets the pending scenario by hand, so that its return to 0 can later show that the close
    // acted on it. The clock is not advanced here; each test spends the opening half second
    // itself.
    engine::Node* open(int classNumber) {
        layer->pendingScenarioId = classNumber;
        layer->createProfileDialog(classNumber);
        return layer->getChildByTag(TAG_PROFILE);
    }
    // Sends the touch straight to the dispatcher at a fixed point instead of naming a button. Both
    // calls carry the id 7, which makes them one tap.
    static void tapAnywhere() {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(7, engine::Vec2(600, 300));
        dispatcher->dispatchTouchEnded(7, engine::Vec2(600, 300));
    }
    Common* layer = nullptr;
};

TEST_F(ProfileDialogTest, ShowsPageOneWithoutACloseButtonCentredRightOfTheMiddle) {
    engine::Node* root = open(4);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, layer->modalDialog);
    EXPECT_TRUE(layer->modalOpen);
    EXPECT_EQ(root->getLocalZOrder(), Z_DIALOG);
    EXPECT_FALSE(widget(root, "btnClose")->isVisible());
    EXPECT_TRUE(widget(root, "layoutPage01")->isVisible());
    EXPECT_FALSE(widget(root, "imgBlack")->isVisible());
    EXPECT_FALSE(widget(root, "imgWhite")->isVisible());
    EXPECT_EQ(widget(root, "imgLabel")->getChildrenCount(), 1u) << "the name plate";

    engine::Node* panel = widget(root, "imgDialog");
    const float middle = panel->getContentSize().width * 0.5f + 10;
    auto* text = dynamic_cast<engine::Label*>(panel->getChildByTag(2020));
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getPositionX(), middle);
    EXPECT_FLOAT_EQ(text->getPositionY(), 150);
    // The anchor is the middle of the top edge, so the text hangs down from 150, under the
    // portrait placed at 270.
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0.5f, 1));
    int portraits = 0;
    for (engine::Node* child : panel->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            ++portraits;
            EXPECT_FLOAT_EQ(sprite->getPositionX(), middle);
            EXPECT_FLOAT_EQ(sprite->getPositionY(), 270);
        }
    }
    EXPECT_EQ(portraits, 1);
}

TEST_F(ProfileDialogTest, TapsInTheFirstHalfSecondDoNotCloseIt) {
    open(2);
    // The tap at 0.4 seconds comes too early and must change nothing; the next one, at 0.6, is
    // past the half second and closes.
    game.advance(0.4);
    tapAnywhere();
    EXPECT_TRUE(layer->modalOpen);
    EXPECT_EQ(layer->pendingScenarioId, 2);

    game.advance(0.2);
    tapAnywhere();
    // The modal flag falls with the tap itself, while the node stays for a short fade and is
    // looked for 0.2 seconds later.
    EXPECT_FALSE(layer->modalOpen);
    EXPECT_EQ(layer->pendingScenarioId, 0) << "the class's story has started";
    game.advance(0.2);
    EXPECT_EQ(layer->getChildByTag(TAG_PROFILE), nullptr);
}

TEST_F(ProfileDialogTest, ANewProfileReplacesOneStillOpen) {
    // The reference keeps the first root alive after it is taken off the layer, so its parent can
    // still be read.
    engine::RefPtr<engine::Node> first(open(1));
    open(2);
    EXPECT_EQ(first->getParent(), nullptr) << "an older one could never be closed";
    game.advance(0.6);
    tapAnywhere();
    EXPECT_FALSE(layer->modalOpen);
    game.advance(0.2);
    // Both profiles use the same tag, so finding none shows that neither was left behind.
    EXPECT_EQ(layer->getChildByTag(TAG_PROFILE), nullptr);
}

}  // namespace
