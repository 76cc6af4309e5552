// The share dialog: each button's kind, the pending mark the shop's share
// boost waits for, and the closing.

#include <gtest/gtest.h>

#include <string>

#include "ContentDialogFixture.h"
#include "engine/ui/Button.h"

namespace {

// Compared in full with the text part of a recorded share, so a change of wording in the game must
// be made here too.
const std::string SHARE_TEXT = "Our little stage is growing! #TapStage https://example.com/tapstage";

class ShareDialogTest : public ContentDialogTest {
protected:
    // Each test starts with the dialog open in the shop and a second gone by, so the buttons can
    // be tapped straight away.
    void SetUp() override {
        ContentDialogTest::SetUp();
        layer = enter(SceneId::Shop);
        layer->createShareDialog();
        root = layer->getChildByTag(TAG_DIALOG);
        game.advance(1.0);
    }
    Common* layer = nullptr;
    engine::Node* root = nullptr;
};

// The kind is kept as text because it is joined into the expected record, as in
// "2|share/650x317.jpg|...".
struct ShareCase {
    const char* button;
    const char* kind;
};

TEST_F(ShareDialogTest, OpensOnTheLayerWithItsPanelAndButtonsStored) {
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getLocalZOrder(), Z_DIALOG);
    EXPECT_FALSE(layer->sharePending);
    EXPECT_EQ(layer->dialogPanel, widget(root, "imgDialog"));
    EXPECT_EQ(static_cast<engine::ui::Widget*>(layer->closeButton), widget(root, "btnClose"));
}

class ShareButtonTest : public ShareDialogTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareButtonTest, SharesItsKindWithTheGeneralTextThenCloses) {
    const ShareCase share = GetParam();
    // The play count is a running total, so the test compares it with the value before the tap:
    // exactly one more play of effect 21.
    const int pressesBefore = effectPlays(21);
    ASSERT_TRUE(game.tap(std::string("dialogShare/") + share.button));
    EXPECT_TRUE(layer->sharePending) << "marked before the host answers";
    EXPECT_EQ(effectPlays(21), pressesBefore + 1);
    // Stops the test when no share was recorded, since the next line reads the first entry.
    ASSERT_EQ(shares().size(), 1u);
    EXPECT_EQ(shares()[0], std::string(share.kind) + "|share/650x317.jpg|" + SHARE_TEXT);

    // A second press during the fade asks nothing more.
    game.tap(std::string("dialogShare/") + share.button);
    // Still one record, although the same button was pressed again before the dialog had gone.
    EXPECT_EQ(shares().size(), 1u);
    game.advance(0.2);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);
    EXPECT_TRUE(layer->sharePending) << "stays until the shop consumes it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShareButtonTest,
                         ::testing::Values(ShareCase{"btnLine", "2"}, ShareCase{"btnTwitter", "0"},
                                           ShareCase{"btnFacebook", "1"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(ShareDialogTest, CloseSharesNothingAndLeavesNoPendingShare) {
    // Closing has its own sound, effect 20, where the share buttons play 21.
    const int closesBefore = effectPlays(20);
    ASSERT_TRUE(game.tap("dialogShare/btnClose"));
    EXPECT_EQ(effectPlays(20), closesBefore + 1);
    // Has to be checked before the clock advances, because the button goes away with the dialog.
    EXPECT_FALSE(layer->closeButton->isEnabled());
    // The share buttons die with the close: nothing can be shared during the fade.
    game.tap("dialogShare/btnLine");
    game.advance(0.2);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);
    EXPECT_FALSE(layer->sharePending);
    EXPECT_TRUE(shares().empty());
}

// The mark lives in the layer and not in the saved data: entering the shop again gives a new
// Common that starts with it false. The test therefore reads next, not layer.
TEST_F(ShareDialogTest, APendingShareBelongsToTheSceneObject) {
    ASSERT_TRUE(game.tap("dialogShare/btnTwitter"));
    ASSERT_TRUE(layer->sharePending);
    Common* next = enter(SceneId::Shop);
    EXPECT_FALSE(next->sharePending);
}

}  // namespace
