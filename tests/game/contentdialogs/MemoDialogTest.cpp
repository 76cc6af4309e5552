// The class memo: page turning, the locked page 2 with its price line, the
// purchase with the count, and the memo share.

#include <gtest/gtest.h>

#include <string>

#include "ContentDialogFixture.h"
#include "core/SavedKeys.h"
#include "engine/armature/Armature.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace {

// Holds one open memo dialog. open() fills layer, root and panel, and the other helpers read them,
// so it must come first in a test. A saved count or a bought memo is written before open().
class MemoDialogTest : public ContentDialogTest {
protected:
    engine::Node* open(int classNumber) {
        layer = enter(SceneId::Class);
        layer->createMemoDialog(classNumber);
        root = layer->getChildByTag(TAG_DIALOG);
        panel = widget(root, "imgDialog");
        game.advance(1.0);
        return root;
    }
    // Gives nullptr once the line has been removed, which tests use as the sign that the memo is
    // bought. A line that is merely hidden on page 1 is still returned.
    engine::Label* priceLine() const {
        return dynamic_cast<engine::Label*>(panel->getChildByTag(TAG_PRICE_LABEL));
    }
    // Takes the first sprite directly under page 2, or nullptr if there is none; the picture has
    // to stay ahead of any other sprite there.
    engine::Sprite* page2Picture() const {
        for (engine::Node* child : widget(root, "layoutPage02")->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                return sprite;
        }
        return nullptr;
    }
    bool visible(const char* name) const { return widget(root, name)->isVisible(); }
    // Any page but 2 means the left arrow. A failed ASSERT leaves just this helper, so the test
    // itself would carry on.
    void turnTo(int page) { ASSERT_TRUE(game.tap(page == 2 ? "memoRightArrow" : "memoLeftArrow")); }

    Common* layer = nullptr;
    engine::Node* root = nullptr;
    engine::Node* panel = nullptr;
};

TEST_F(MemoDialogTest, ALockedMemoShowsThePriceLineOnlyOnPageTwo) {
    open(1);
    ASSERT_NE(priceLine(), nullptr);
    EXPECT_TRUE(visible("layoutPage01"));
    EXPECT_FALSE(visible("layoutPage02"));
    EXPECT_FALSE(priceLine()->isVisible());
    // find() gives nullptr for an arrow that cannot be used, so each page offers a single
    // direction.
    EXPECT_EQ(game.find("memoLeftArrow"), nullptr) << "no way back from page 1";
    EXPECT_NE(game.find("memoRightArrow"), nullptr);

    turnTo(2);
    EXPECT_FALSE(visible("layoutPage01"));
    EXPECT_TRUE(visible("layoutPage02"));
    EXPECT_TRUE(priceLine()->isVisible());
    EXPECT_TRUE(visible("btnYes"));
    EXPECT_FALSE(visible("layoutSns"));
    EXPECT_EQ(page2Picture()->getColor(), engine::Color3B::BLACK) << "a silhouette while locked";

    EXPECT_EQ(game.find("memoRightArrow"), nullptr);

    turnTo(1);
    EXPECT_TRUE(visible("layoutPage01"));
    EXPECT_FALSE(priceLine()->isVisible());
}

struct PriceCase {
    int classNumber;
    const char* priceLine;
};

// MemoDialogTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class MemoPriceTest : public MemoDialogTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(MemoPriceTest, ThePriceLineGroupsTheDigitsAndPlacesTheUnit) {
    open(GetParam().classNumber);
    ASSERT_NE(priceLine(), nullptr);
    EXPECT_EQ(priceLine()->getString(), GetParam().priceLine);
}

// The prices cover no separator, one separator and four, the last being far beyond a 32-bit
// integer.
INSTANTIATE_TEST_SUITE_P(Prices, MemoPriceTest,
                         ::testing::Values(PriceCase{1, "Read page 2 for\n200 claps"},
                                           PriceCase{2, "Read page 2 for\n2,500 claps"},
                                           PriceCase{10, "Read page 2 for\n1,800,000,000,000 claps"}));

TEST_F(MemoDialogTest, BuyingWithExactlyThePriceUnlocksPageTwoInPlace) {
    // Exactly the price of 2,500: the purchase must go through and leave 2500 - 2500 = 0.
    setCount("2500");
    open(2);
    turnTo(2);
    ASSERT_TRUE(game.tap("btnYes"));
    EXPECT_EQ(priceLine(), nullptr) << "the price line is removed";
    EXPECT_TRUE(game.store().getBoolForKey(SavedKeys::classMemo(2).c_str(), false));
    // Compared as a number, so the test does not depend on whether the count is saved with
    // decimals.
    EXPECT_DOUBLE_EQ(std::stod(game.store().getStringForKey("current_count", "")), 0.0);
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(widget(root, "btnYes"))->isEnabled());
    // The purchase is saved and the button disabled at once, while the picture's colour and the
    // share row are given 0.6 s to appear.
    game.advance(0.6);
    EXPECT_EQ(page2Picture()->getColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(visible("layoutSns"));
    EXPECT_EQ(widget(root, "layoutSns")->getOpacity(), 255);

    // Turning pages no longer touches a price line.
    turnTo(1);
    // The line no longer exists at this point, so turning pages has to cope with its absence.
    turnTo(2);
    EXPECT_EQ(priceLine(), nullptr);
}

TEST_F(MemoDialogTest, OneLessThanThePriceIsRefusedAndChangesNothing) {
    // One short of 2,500. The refusal plays its own effect and leaves the count, the memo flag,
    // the price line and the button as they were.
    setCount("2499");
    open(2);
    turnTo(2);
    const int refusals = effectPlays(22);
    ASSERT_TRUE(game.tap("btnYes"));
    EXPECT_EQ(effectPlays(22), refusals + 1);
    EXPECT_FALSE(game.store().getBoolForKey(SavedKeys::classMemo(2).c_str(), false));
    EXPECT_DOUBLE_EQ(std::stod(game.store().getStringForKey("current_count", "")), 2499.0);
    ASSERT_NE(priceLine(), nullptr);
    EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(widget(root, "btnYes"))->isEnabled());
    // Waits longer than the 0.6 s allowed after a purchase, so a late reveal would be caught too.
    game.advance(1.0);
    EXPECT_EQ(page2Picture()->getColor(), engine::Color3B::BLACK);
}

TEST_F(MemoDialogTest, ABoughtMemoOpensInColourWithItsShareRow) {
    // Stored before the dialog opens, so page 2 is built as bought with no purchase step.
    setBool(SavedKeys::classMemo(5), true);
    open(5);
    EXPECT_EQ(priceLine(), nullptr);
    turnTo(2);
    EXPECT_FALSE(visible("btnYes"));
    EXPECT_TRUE(visible("layoutSns"));
    EXPECT_EQ(page2Picture()->getColor(), engine::Color3B::WHITE);

    ASSERT_TRUE(game.tap("layoutSns/btnLine"));
    ASSERT_TRUE(game.tap("layoutSns/btnTwitter"));
    ASSERT_TRUE(game.tap("layoutSns/btnFacebook"));
    // The image and text are the same for all three buttons; only the leading kind differs: 2 for
    // Line, 0 for Twitter and 1 for Facebook, in the order tapped.
    const std::string tail =
        "|share_memo/05_memo01.png|I read the story of the Cloud Puppeteers! #TapStage "
        "https://example.com/tapstage";
    EXPECT_EQ(shares(), (std::vector<std::string>{"2" + tail, "0" + tail, "1" + tail}));
    EXPECT_FALSE(layer->sharePending) << "a memo share earns no share boost";
    EXPECT_EQ(static_cast<engine::ui::Widget*>(layer->facebookButton), widget(root, "btnFacebook"));
}

TEST_F(MemoDialogTest, TheShareRowCannotBeTouchedWhileLocked) {
    open(4);
    turnTo(2);
    // The row is hidden while the memo is locked, so its buttons cannot be found for a tap and
    // nothing reaches the host.
    EXPECT_EQ(game.find("layoutSns/btnLine"), nullptr);
    EXPECT_TRUE(shares().empty());
}

TEST_F(MemoDialogTest, PageOneShowsTheMemoTextAndCloseRemovesTheDialog) {
    open(2);
    auto* text = dynamic_cast<engine::Label*>(widget(root, "layoutPage01")->getChildByTag(2020));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->getString().find("moss"), std::string::npos) << text->getString();
    ASSERT_TRUE(game.tap("dialogMemo/btnClose"));
    // Checked before time moves on, while the dialog is still there: the button is disabled by the
    // first tap, so a second one cannot close it again. Removal follows within 0.2 s.
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(widget(root, "btnClose"))->isEnabled());
    game.advance(0.2);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);
}

}  // namespace
