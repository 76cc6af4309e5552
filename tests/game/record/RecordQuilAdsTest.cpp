/*
 * Checks the promotion button in the notice panel: which app is drawn from the "quil_ad" list,
 * when another draw follows and which page a tap opens. The list and the queued random numbers
 * must be in place before enterRecord, because the first draw happens on entry. Opened pages are
 * read from the log, so a LogCapture has to live before the tap.
 */
#include <string>

#include "RecordFixture.h"
#include "engine/ui/Button.h"

namespace {

class RecordQuilAdsTest : public RecordTest {
protected:
    // The promotion list with `count` apps, app i at page "https://apps.test/i".
    static void promote(int count) {
        // The whole list is replaced in the live settings, so this also works while a scene is
        // open; a count of 0 leaves an empty list.
        engine::ValueVector list;
        for (int i = 0; i < count; ++i) {
            list.push_back(engine::Value(engine::ValueMap{{"url_android", engine::Value(page(i))}}));
        }
        GameManager::getInstance()->settings["quil_ad"] = engine::Value(list);
    }
    // The index ends the address, so a log line shows which app was opened.
    static std::string page(int i) { return "https://apps.test/" + std::to_string(i); }
    // Gives null when the panel has no such button, which is the expected result for an empty
    // list.
    static engine::ui::Button* promotion(RecordScene* record) {
        return dynamic_cast<engine::ui::Button*>(
            record->noticePanel->getChildByTag(RecordScene::TAG_CROSS_PROMOTION));
    }
};

TEST_F(RecordQuilAdsTest, ShowsTheDrawnAppAndOpensItsPage) {
    promote(3);
    engine::Random::queue({7});  // 7 mod 3 = 1
    RecordScene* record = enterRecord();
    engine::ui::Button* button = promotion(record);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalImageName(), "app_01.png");
    EXPECT_EQ(button->getPressedImageName(), "");
    EXPECT_EQ(button->getLocalZOrder(), RecordScene::Z_CROSS_PROMOTION);
    EXPECT_EQ(button->getPosition(), engine::Vec2(320, 205.5f));
    EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    LogCapture log;
    game.tap("btnQuilAd");
    EXPECT_EQ(effectPlays(21), 1);
    EXPECT_EQ(log.count("promotion opens " + page(1)), 1);
}

TEST_F(RecordQuilAdsTest, EveryFiveSecondsAnotherDrawAndThePageFollowsTheIcon) {
    promote(3);
    // One number for each draw: on entry, after 5 s and after 10 s. The clock below reads 4.9, 5.1
    // and 10.1 s, so each check falls just beside a draw.
    engine::Random::queue({0, 2, 2});
    RecordScene* record = enterRecord();
    engine::ui::Button* button = promotion(record);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalImageName(), "app_00.png");
    game.advance(4.9);
    EXPECT_EQ(button->getNormalImageName(), "app_00.png") << "not before five seconds";
    game.advance(0.2);
    EXPECT_EQ(button->getNormalImageName(), "app_02.png");
    game.advance(5.0);
    EXPECT_EQ(button->getNormalImageName(), "app_02.png") << "the same app may come up again";
    EXPECT_EQ(promotion(record), button) << "the one button is reused";

    LogCapture log;
    game.tap("btnQuilAd");
    // The first draw was app 0, so opening its page would mean that the page stayed fixed when the
    // icon changed.
    EXPECT_EQ(log.count("promotion opens " + page(2)), 1);
    EXPECT_EQ(log.count("promotion opens " + page(0)), 0);
}

TEST_F(RecordQuilAdsTest, OneAppNeverRotatesAndNoAppShowsNothing) {
    promote(1);
    RecordScene* single = enterRecord();
    ASSERT_NE(promotion(single), nullptr);
    EXPECT_EQ(promotion(single)->getNormalImageName(), "app_00.png");
    // With a single app another draw could only give the same icon, so no timer runs.
    EXPECT_FALSE(single->isScheduled(RecordScene::QUIL_AD_TIMER));

    promote(0);
    RecordScene* none = enterRecord();
    EXPECT_EQ(promotion(none), nullptr);
    EXPECT_FALSE(none->isScheduled(RecordScene::QUIL_AD_TIMER));
}

TEST_F(RecordQuilAdsTest, AListEmptiedWhileShownLeavesTheIconAsItIs) {
    promote(2);
    engine::Random::queue({1});
    RecordScene* record = enterRecord();
    // The timer was started for two apps and still comes due. The draw is a remainder by the
    // list's size, so an empty list must be caught before it.
    promote(0);
    game.advance(5.1);
    ASSERT_NE(promotion(record), nullptr);
    EXPECT_EQ(promotion(record)->getNormalImageName(), "app_01.png");
}

TEST_F(RecordQuilAdsTest, AnEntryWithoutItsPageOpensNothing) {
    // The entry exists, so the button is built and can be tapped, but it has no "url_android".
    GameManager::getInstance()->settings["quil_ad"] =
        engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{})});
    enterRecord();
    LogCapture log;
    game.tap("btnQuilAd");
    EXPECT_EQ(log.count("promotion opens"), 0);
    EXPECT_EQ(log.count("no page to open"), 1);
}

}  // namespace
