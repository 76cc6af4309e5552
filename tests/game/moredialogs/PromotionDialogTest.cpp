// The promotion and social-link pop-ups: which page each button opens, that
// a page leaves its dialog open, and the shown flag of the release promotions.

#include <string>

#include "MoreDialogFixture.h"
#include "core/BuildSettings.h"

struct PageCase {
    int dialog;  // 0 LINE, 1 app, 2 book, 3 social link
    std::string root;
    std::string button;
    std::string url;
};

class PromotionPageTest : public MoreDialogTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PromotionPageTest, PageButtonOpensItsPageAndOnlyCloseCloses) {
    const PageCase& c = GetParam();
    const int closeEffects = effectPlays(20);
    switch (c.dialog) {
        case 0:
            layer->createLinePrDialog();
            break;
        case 1:
            layer->createAppPrDialog();
            break;
        case 2:
            layer->createBookPrDialog();
            break;
        default:
            layer->createTwitterDialog();
            break;
    }
    EXPECT_EQ(childrenTagged(TAG_DIALOG), 0);
    press(c.root + "/imgDialog/" + c.button);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], c.url);
    EXPECT_EQ(effectPlays(20), closeEffects + 1);
    game.advance(0.5);
    EXPECT_EQ(childrenNamed(c.root), 1);
    press(c.root + "/imgDialog/btnClose");
    EXPECT_EQ(effectPlays(20), closeEffects + 2);
    game.advance(1.0);
    EXPECT_EQ(childrenNamed(c.root), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PromotionPageTest,
    ::testing::Values(PageCase{0, "dialogLinePr", "layoutPage02/btnLineStamp", STICKER_SHOP_URL},
                      PageCase{0, "dialogLinePr", "layoutPage02/btnDress", THEME_SHOP_URL},
                      PageCase{1, "dialogAppPr", "btnDetail", OTHER_APP_URL},
                      PageCase{2, "dialogBookPr", "btnDetail", BOOK_PAGE_URL},
                      PageCase{3, "dialogTwitter", "btnTwitter", SOCIAL_PROFILE_URL}));

TEST_F(MoreDialogTest, BookPromotionSuppressesTheAppPromotion) {
    EXPECT_NE(game.saved("show_app_release_dialog"), "1");
    layer->createBookPrDialog();
    EXPECT_EQ(game.store().getBoolForKey("show_app_release_dialog", false), true);
    game.restart();
    EXPECT_EQ(game.store().getBoolForKey("show_app_release_dialog", false), true);
}

TEST_F(MoreDialogTest, LinePromotionAndSocialLinkWriteNothing) {
    layer->createLinePrDialog();
    layer->createTwitterDialog();
    EXPECT_FALSE(game.store().getBoolForKey("show_app_release_dialog", false));
}
