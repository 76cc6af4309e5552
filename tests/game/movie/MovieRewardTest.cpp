#include <gtest/gtest.h>

#include "MovieFixture.h"

// A whole gift video: Yes, the kit's video, its close, "movie_show" 0.3 s
// later, the gift, and the reward message 0.2 s after that.
class MovieRewardTest : public MovieTest {
protected:
    void watchGiftVideo() {
        videosReady(true);
        enter();
        game.advance(1.0);
        openOffer();
        ASSERT_TRUE(game.tap("btnYes"));
    }
    static void postMovieShow() { engine::NotificationCenter::getInstance()->postNotification("movie_show"); }
};

TEST_F(MovieRewardTest, TheGiftIsPaidOnMovieShowAndTheMessageFollows) {
    setGift(5);
    ItemCountStore::setItemCount("game_money", 12);
    watchGiftVideo();
    // The video plays over a paused game; its close posts movie_show 0.3 s later.
    double waited = 0;
    while (money() == 12 && waited < 10) {
        game.advance(1.0 / 60);
        waited += 1.0 / 60;
    }
    EXPECT_GT(waited, 3.2);
    EXPECT_EQ(logged("movie callBack"), 1);
    EXPECT_EQ(money(), 17);
    EXPECT_FALSE(layer->movieGiftPending);
    game.advance(0.15);
    EXPECT_EQ(messageText(), "<none>") << "the message waits 0.2 s";
    game.advance(0.1);
    EXPECT_EQ(messageText(), rewardText(5));
}

TEST_F(MovieRewardTest, ASecondMovieShowPaysNothingMore) {
    ItemCountStore::setItemCount("game_money", 0);
    setGift(10);
    watchGiftVideo();
    postMovieShow();
    postMovieShow();
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(logged("no bonus wheel yet"), 0);
}

// After a wheel video on the same layer, a movie_show without a gift reopens the wheel.
TEST_F(MovieRewardTest, AWheelVideoReopensTheWheelInsteadOfPaying) {
    ItemCountStore::setItemCount("game_money", 3);
    watchGiftVideo();
    layer->rouletteMoviePending = true;
    postMovieShow();
    EXPECT_EQ(money(), 3 + settingInt("dialog", "movie_gift"));
    EXPECT_EQ(layer->findChildByName("dialogRoulette"), nullptr) << "the gift comes first";
    postMovieShow();
    EXPECT_EQ(money(), 3 + settingInt("dialog", "movie_gift"));
    EXPECT_NE(layer->findChildByName("dialogRoulette"), nullptr) << "the wheel opens again";
}

TEST_F(MovieTest, AMovieShowWithNothingPendingDoesNothing) {
    enter();
    ItemCountStore::setItemCount("game_money", 4);
    engine::NotificationCenter::getInstance()->postNotification("movie_show");
    game.advance(0.5);
    EXPECT_EQ(money(), 4);
    EXPECT_EQ(messageText(), "<none>");
}

// The pending gift belongs to the layer: a scene change before the video
// ends leaves nothing to pay.
TEST_F(MovieRewardTest, ASceneChangeBeforeMovieShowPaysNothing) {
    ItemCountStore::setItemCount("game_money", 1);
    watchGiftVideo();
    game.advance(3.1);  // the video is over; the close's notice is still to come
    enter();
    game.advance(1.0);
    postMovieShow();
    EXPECT_EQ(money(), 1);
}

struct BalanceCase {
    int balance;
    int gift;
    int paid;
};

class MovieBalanceTest : public MovieRewardTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(MovieBalanceTest, TheBalanceNeverWrapsOrShrinks) {
    ItemCountStore::setItemCount("game_money", GetParam().balance);
    setGift(GetParam().gift);
    watchGiftVideo();
    postMovieShow();
    EXPECT_EQ(money(), GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Balances, MovieBalanceTest,
                         ::testing::Values(BalanceCase{12, 5, 17}, BalanceCase{INT_MAX - 2, 5, INT_MAX},
                                           // A negative gift in the table takes nothing away.
                                           BalanceCase{12, -5, 12}));

// The count tick puts the music back after the video, unless none played.
struct MusicCase {
    bool musicPlaying;
    int restored;  // music plays after the video
};

class MovieMusicTest : public MovieRewardTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MovieMusicTest, TheMusicComesBackOnlyWhenSomePlayed) {
    videosReady(true);
    enter();
    game.advance(1.0);
    if (!GetParam().musicPlaying) {
        Sounds::stopBgm();
    }
    const int playing = game.store().getIntegerForKey("play_bgm_id", 0);
    ASSERT_EQ(playing != 0, GetParam().musicPlaying);
    openOffer();
    ASSERT_TRUE(game.tap("btnYes"));
    EXPECT_EQ(layer->savedBgmId, playing);
    engine::AudioEngine::clearRecord();
    game.advance(4.0);
    EXPECT_EQ(audioCalls(engine::AudioCall::Kind::PlayMusic), GetParam().restored);
    EXPECT_EQ(game.store().getIntegerForKey("play_bgm_id", 0), playing);
}

INSTANTIATE_TEST_SUITE_P(Music, MovieMusicTest, ::testing::Values(MusicCase{true, 1}, MusicCase{false, 0}));
