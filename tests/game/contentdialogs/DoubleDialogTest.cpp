// The notice that a class's production has doubled.

#include <gtest/gtest.h>

#include <string>

#include "ContentDialogFixture.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"

namespace {

class DoubleDialogTest : public ContentDialogTest {
protected:
    // Collects the panel's direct label children in child order. The test relies on that order:
    // the heading comes first, the body second.
    std::vector<engine::Label*> labels(engine::Node* panel) const {
        std::vector<engine::Label*> out;
        for (engine::Node* child : panel->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child))
                out.push_back(label);
        }
        return out;
    }
};

TEST_F(DoubleDialogTest, NamesTheClassUnderARedHeadingAndClosesWithItsButton) {
    Common* layer = enter(SceneId::Home);
    layer->createDoubleDialog(4);
    engine::Node* root = layer->getChildByTag(TAG_DIALOG);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getLocalZOrder(), Z_DIALOG);
    engine::Node* panel = widget(root, "imgDialog");
    const std::vector<engine::Label*> texts = labels(panel);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->getString(), "Applause doubled!");
    EXPECT_EQ(texts[0]->getColor(), engine::Color3B(151, 21, 21));
    // Widths are points of the screen, whatever the label's scale.
    EXPECT_NEAR(texts[0]->getDimensions().width * texts[0]->getScale(), panel->getContentSize().width - 50,
                0.01);
    EXPECT_EQ(texts[1]->getString(), "The Acorn Acrobats now\nperform twice as well.");
    EXPECT_EQ(texts[1]->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(texts[1]->getAnchorPoint(), engine::Vec2(0.5f, 1));

    game.advance(1.0);
    // Counted just before the tap, so effects from opening the dialog do not matter and the close
    // must add exactly one.
    const int closes = effectPlays(20);
    ASSERT_TRUE(game.tap("btnClose"));
    EXPECT_EQ(effectPlays(20), closes + 1);
    // The dialog may take up to 0.2 s to go after the tap; by then its tag must be free on the
    // layer.
    game.advance(0.2);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);
}

TEST_F(DoubleDialogTest, OpensAboveTheClassesDialogAndLeavesItOpen) {
    Common* layer = enter(SceneId::Home);
    layer->createConfirmDialog("below", "lamp_item", 30);  // any dialog already up
    layer->createDoubleDialog(1);
    game.advance(1.0);
    // Two dialogs are open, so the path names the one whose button is meant. The confirm dialog
    // has its own tag, which lets the last check find it after the upper dialog has closed.
    ASSERT_TRUE(game.tap("dialogModal/btnClose"));
    game.advance(0.2);
    EXPECT_NE(layer->getChildByTag(TAG_CONFIRM_DIALOG), nullptr);
}

}  // namespace
