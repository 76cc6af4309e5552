#include <gtest/gtest.h>

#include "MovieFixture.h"

TEST_F(MovieTest, TheOfferTellsTheGiftOfOneVideo) {
    videosReady(true);
    enter();
    setGift(7);
    openOffer();
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(offer()->getLocalZOrder(), Z_DIALOG);
    engine::Label* label = nullptr;
    for (engine::Node* child : layer->dialogPanel->getChildren()) {
        if (auto* found = dynamic_cast<engine::Label*>(child)) {
            label = found;
        }
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), settingText({"dialog", "movie"}, "d", 7));
    EXPECT_NE(label->getString().find('7'), std::string::npos);
    EXPECT_EQ(layer->closeButton, button("btnClose"));
}

// With a video ready, Yes stops the music, leaves the gift pending and plays.
TEST_F(MovieTest, YesWithAVideoStopsTheMusicAndPlaysIt) {
    videosReady(true);
    enter();
    game.advance(1.0);  // the kit prepares its video
    ASSERT_TRUE(Ads::AdManager::canShowVideo());
    const int playing = game.store().getIntegerForKey("play_bgm_id", 0);
    ASSERT_NE(playing, 0) << "the home tab plays music";
    openOffer();
    ASSERT_TRUE(game.tap("btnYes"));
    EXPECT_EQ(effectPlays(21), 1);
    EXPECT_EQ(audioCalls(engine::AudioCall::Kind::StopMusic), 1);
    EXPECT_EQ(layer->savedBgmId, playing);
    EXPECT_TRUE(layer->bgmRestorePending);
    EXPECT_TRUE(layer->movieGiftPending);
    EXPECT_TRUE(Adfurikun::ADFMovieReward::isPlaying());
    // The game is paused while the video plays; the offer is gone after it.
    game.advance(4.0);
    EXPECT_EQ(offer(), nullptr);
}

// Without a video, Yes refuses with a message and changes nothing else.
TEST_F(MovieTest, YesWithoutAVideoShowsTheRefusalOnly) {
    videosReady(false);
    enter();
    game.advance(1.0);
    ASSERT_FALSE(Ads::AdManager::canShowVideo());
    openOffer();
    ASSERT_TRUE(game.tap("btnYes"));
    EXPECT_EQ(effectPlays(22), 1);
    EXPECT_EQ(effectPlays(21), 0);
    EXPECT_EQ(messageText(), settingString("dialog", "not_movie"));
    EXPECT_EQ(audioCalls(engine::AudioCall::Kind::StopMusic), 0);
    EXPECT_FALSE(layer->movieGiftPending);
    EXPECT_FALSE(layer->bgmRestorePending);
    EXPECT_FALSE(Adfurikun::ADFMovieReward::isPlaying());
    game.advance(0.2);
    EXPECT_EQ(offer(), nullptr);
}

TEST_F(MovieTest, CloseOnlyClosesTheOffer) {
    videosReady(true);
    enter();
    game.advance(1.0);
    openOffer();
    ASSERT_TRUE(game.tap("btnClose"));
    EXPECT_EQ(effectPlays(20), 1);
    EXPECT_FALSE(layer->closeButton->isEnabled());
    game.advance(0.2);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_FALSE(layer->movieGiftPending);
    EXPECT_FALSE(Adfurikun::ADFMovieReward::isPlaying());
    EXPECT_EQ(audioCalls(engine::AudioCall::Kind::StopMusic), 0);
}

// A second press while the offer fades out starts nothing more.
TEST_F(MovieTest, APressDuringTheFadeOutDoesNothing) {
    videosReady(true);
    enter();
    game.advance(1.0);
    openOffer();
    ASSERT_TRUE(game.tap("btnYes"));
    game.tap("btnYes");
    game.tap("btnClose");
    EXPECT_EQ(effectPlays(21), 1);
    EXPECT_EQ(effectPlays(20), 0);
    EXPECT_EQ(audioCalls(engine::AudioCall::Kind::StopMusic), 1);
}
