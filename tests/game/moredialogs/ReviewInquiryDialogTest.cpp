// The review request and the inquiry dialog: the store link, the inquiry
// mail's subject and the stacking of the two.

#include <string>

#include "MoreDialogFixture.h"
#include "core/BuildSettings.h"

// The package name is 612 characters long and the whole string is compared, so a link cut off at
// some fixed length would fail here.
TEST(StorePageUrlTest, LongPackageNameGivesTheWholeLink) {
    const std::string package = "com.example." + std::string(600, 'p');
    const std::string url = Common::storePageUrl(package);
    EXPECT_EQ(url, std::string(STORE_BASE_URL) + "/store/apps/details?id=" + package);
}

// The blank after the model is part of the subject even when the version is empty, so "Android"
// with "" ends in a blank before the closing bracket.
TEST(InquirySubjectTest, HostDefaultsKeepTheBlanks) {
    EXPECT_EQ(Common::inquirySubject("Android", ""), "【Velmarro Android 】お問い合わせ");
    EXPECT_EQ(Common::inquirySubject("Pixel 9", "1.4.2"), "【Velmarro Pixel 9 1.4.2】お問い合わせ");
}

TEST_F(MoreDialogTest, ReviewButtonOpensTheStorePageAndStays) {
    GameManager::getInstance()->settings["app"].asValueMap()["PACKAGE_NAME"] =
        engine::Value("com.example.longer.name");
    // The count is taken before the dialog opens and compared as a difference, so effects recorded
    // earlier in the fixture do not matter.
    const int pressEffects = effectPlays(21);
    layer->createReviewDialog();
    press("dialogReview/imgDialog/btnReview");
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], std::string(STORE_BASE_URL) + "/store/apps/details?id=com.example.longer.name");
    EXPECT_EQ(effectPlays(21), pressEffects + 1);
    // Half a second gives a closing dialog time to go, so finding it still there means the press
    // did not close it.
    game.advance(0.5);
    EXPECT_EQ(childrenNamed("dialogReview"), 1);
}

TEST_F(MoreDialogTest, InquiryStacksOverReviewAndClosingReturnsToIt) {
    layer->createReviewDialog();
    press("dialogReview/imgDialog/btnReport");
    // Both dialogs carry TAG_DIALOG, so a count of two shows that the review dialog stayed
    // underneath instead of being replaced.
    EXPECT_EQ(childrenTagged(TAG_DIALOG), 2);
    EXPECT_EQ(childrenNamed("dialogReport"), 1);
    press("dialogReport/imgDialog/btnClose");
    game.advance(1.0);
    EXPECT_EQ(childrenNamed("dialogReport"), 0);
    EXPECT_EQ(childrenNamed("dialogReview"), 1);
    EXPECT_EQ(childrenTagged(TAG_DIALOG), 1);
}

TEST_F(MoreDialogTest, ReviewCloseDisablesItsButtonAndHides) {
    layer->createReviewDialog();
    engine::ui::Button* close = layer->closeButton;
    ASSERT_NE(close, nullptr);
    press("dialogReview/imgDialog/btnClose");
    // The disabled state is read before the clock moves, because the dialog that holds this button
    // is gone a second later and the pointer must not be used after that.
    EXPECT_FALSE(close->isEnabled());
    game.advance(1.0);
    EXPECT_EQ(childrenNamed("dialogReview"), 0);
}

TEST_F(MoreDialogTest, InquiryMailGoesToSupportWithTheSubjectOnly) {
    layer->createReportDialog();
    press("dialogReport/imgDialog/btnReport");
    ASSERT_EQ(mails().size(), 1u);
    // No host in the tests: the model falls back to "Android", the version to "".
    EXPECT_EQ(mails()[0], std::string(SUPPORT_MAIL_ADDRESS) + ", subject 【Velmarro Android 】お問い合わせ");
    // Pressing a second button of the same dialog also shows that sending the mail left it open
    // and usable.
    press("dialogReport/imgDialog/btnPrivacy");
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], PRIVACY_POLICY_URL);
    EXPECT_EQ(childrenNamed("dialogReport"), 1);
}

TEST_F(MoreDialogTest, InquiryShowsTheRulesInAScrollView) {
    layer->createReportDialog();
    engine::Node* rules = engine::ui::Helper::seekWidgetByName(
        dynamic_cast<engine::ui::Widget*>(layer->getChildByName("dialogReport")), "reportRules");
    // The assertion ends the test before a null pointer is used, and the next check asks only that
    // the rules have some content, not what it says.
    ASSERT_NE(rules, nullptr);
    EXPECT_FALSE(rules->getChildren().empty());
}

TEST_F(MoreDialogTest, DamagedLayoutIsLoggedNotACrash) {
    // A layout without its buttons still opens.
    GameManager::getInstance()->settings.erase("dialog");
    layer->createReportDialog();
    layer->createReviewDialog();
    game.advance(0.5);
    EXPECT_EQ(childrenTagged(TAG_DIALOG), 2);
}
