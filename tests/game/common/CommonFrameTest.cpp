/*
 * Checks what a play layer sets up when its scene is entered: header, timers, music, sprite
 * sheets, notification observers and the movie-reward delegate. Most tests write the saved state
 * first and then call enter, because the layer decides by the state it finds at that point. Each
 * enter replaces the running scene and destroys the layer before it, so an older pointer must not
 * be dereferenced. The save, the caches, the notification center and the delegate outlive a scene,
 * which is why the tests reset them or compare counts.
 */
#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "app/PlayScene.h"
#include "core/BuildSettings.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "platform/AdfurikunStub.h"

namespace {

// These names are the keys that isScheduled looks up. A misspelt one would never be found, and the
// checks that a timer is absent would pass without testing anything.
const char* const FRAME_TIMERS[] = {"updateNaviBarLabel", "boostItemTimeCount",   "rouletteCountdown",
                                    "guestCountDown",     "guestGoHomeCountDown", "addGuestFlower"};

}  // namespace

class FrameTest : public CommonTest {
protected:
    // Everything that would start a countdown, a guest or the spawner.
    void everythingRunning() {
        // Key 0 is a running boost, not the absence of one: with it boostItemTimeCount is
        // scheduled, and in an untouched save it is not.
        setInt("is_boost_key", 0);
        setBool("is_roulette_boost", true);
        setBool("tutorial_end", true);
    }
};

TEST_F(FrameTest, LaunchAndStoryScenesGetNoHeaderAndNoTimers) {
    everythingRunning();
    // With every condition for the timers met, their absence can come only from the scene id.
    for (int sceneId : {SceneId::Launch, SceneId::Story}) {
        SCOPED_TRACE(sceneId);
        Common* layer = enter(sceneId);
        EXPECT_EQ(layer->getChildByTag(TAG_HEADER), nullptr);
        EXPECT_EQ(layer->header, nullptr);
        for (const char* timer : FRAME_TIMERS) {
            EXPECT_FALSE(layer->isScheduled(timer)) << timer;
        }
    }
}

TEST_F(FrameTest, PlayScenesGetTheHeaderAndTheRunningCountdowns) {
    everythingRunning();
    // The loop relies on the play scene ids being consecutive from Home to Record. An id added
    // between them is tested as well.
    for (int sceneId = SceneId::Home; sceneId <= SceneId::Record; ++sceneId) {
        SCOPED_TRACE(sceneId);
        Common* layer = enter(sceneId);
        ASSERT_NE(layer->header, nullptr);
        EXPECT_EQ(layer->getChildByTag(TAG_HEADER), static_cast<engine::Node*>(layer->header));
        EXPECT_EQ(layer->header->getLocalZOrder(), Z_BAR);
        EXPECT_NE(layer->headerLayout, nullptr);
        EXPECT_NE(layer->helpButton, nullptr);
        EXPECT_NE(layer->settingButton, nullptr);
        for (const char* timer : {"updateNaviBarLabel", "boostItemTimeCount", "rouletteCountdown",
                                  "guestCountDown", "addGuestFlower"}) {
            EXPECT_TRUE(layer->isScheduled(timer)) << timer;
        }
        // No guest is present in this save, so the arrival countdown runs. The go-home countdown
        // takes its place once guest_now is set.
        EXPECT_FALSE(layer->isScheduled("guestGoHomeCountDown"));
    }
}

TEST_F(FrameTest, CountdownsStartOnlyWhileTheirBoostRuns) {
    Common* layer = enter(SceneId::Shop);
    // In an untouched save the header's own timer is the only one of these five that needs no
    // boost and no finished tutorial.
    EXPECT_TRUE(layer->isScheduled("updateNaviBarLabel"));
    EXPECT_FALSE(layer->isScheduled("boostItemTimeCount"));
    EXPECT_FALSE(layer->isScheduled("rouletteCountdown"));
    EXPECT_FALSE(layer->isScheduled("guestCountDown")) << "no guests before the tutorial ends";
    EXPECT_FALSE(layer->isScheduled("addGuestFlower"));
}

TEST_F(FrameTest, GuestTimersAndSpawnerFollowTheSavedState) {
    // The saved and in-memory state before entering, followed by the three timers expected
    // afterwards.
    struct Case {
        const char* what;
        bool guestNow;
        int flowerGuests;
        int flowerLevel;
        bool recollection;
        bool epilogue;
        bool arrival, goHome, spawner;
    };
    // The spawner runs while there are fewer than 20 flower guests and the flower is below level
    // 6, so 19 and 5 are the last values that keep it. It does not depend on a guest being
    // present. After the Recollection or the Epilogue none of the three runs, even with a guest
    // saved as present.
    const Case cases[] = {
        {"no guest yet", false, 0, 1, false, false, true, false, true},
        {"a guest is here", true, 0, 1, false, false, false, true, true},
        {"19 flower guests", false, 19, 1, false, false, true, false, true},
        {"20 flower guests", false, 20, 1, false, false, true, false, false},
        {"flower level 5", false, 0, 5, false, false, true, false, true},
        {"flower bloomed", false, 0, 6, false, false, true, false, false},
        {"after the Recollection", true, 0, 1, true, false, false, false, false},
        {"after the Epilogue", false, 0, 1, false, true, false, false, false},
    };
    setBool("tutorial_end", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBool("guest_now", c.guestNow);
        setInt("flower_guest_count", c.flowerGuests);
        setInt("flower_level", c.flowerLevel);
        // These two flags live in the game manager and not in the save. Both are set for each
        // case, or a finished Recollection would carry over into the next one.
        GameManager::getInstance()->recollectionFinished = c.recollection;
        GameManager::getInstance()->epilogueFinished = c.epilogue;
        Common* layer = enter(SceneId::Home);
        EXPECT_EQ(layer->isScheduled("guestCountDown"), c.arrival);
        EXPECT_EQ(layer->isScheduled("guestGoHomeCountDown"), c.goHome);
        EXPECT_EQ(layer->isScheduled("addGuestFlower"), c.spawner);
    }
}

TEST_F(FrameTest, MusicFollowsTheSceneAndTheState) {
    struct Case {
        const char* what;
        int sceneId;
        bool openingTalkSeen;
        bool rouletteBoost;
        int track;  // 0: nothing
    };
    // The order of precedence shows in the fourth case: the wheel boost is on, yet track 2 plays
    // because the opening talk has not been seen. Once it has been, the boost turns track 1 into
    // 7.
    const Case cases[] = {
        {"launch", SceneId::Launch, true, false, 0},
        {"story", SceneId::Story, true, false, 3},
        {"flower", SceneId::Flower, true, false, 4},
        {"before the opening talk", SceneId::Home, false, true, 2},
        {"home", SceneId::Home, true, false, 1},
        {"wheel boost", SceneId::Record, true, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBool("show_opening_talk", c.openingTalkSeen);
        setBool("is_roulette_boost", c.rouletteBoost);
        // The track noted as playing is not started again, so the note, the music and the record
        // of plays are all cleared. Otherwise a case could see no play, or one left by the case
        // before.
        setInt("play_bgm_id", 0);
        engine::AudioEngine::stopBackgroundMusic();
        engine::AudioEngine::clearRecord();
        enter(c.sceneId);
        for (int track = 1; track <= 7; ++track) {
            EXPECT_EQ(musicPlays(track), track == c.track ? 1 : 0) << "track " << track;
        }
        // The fallback -1 tells a missing key from the stored 0 that stands for no music.
        EXPECT_EQ(store().getIntegerForKey("play_bgm_id", -1), c.track);
    }
}

TEST_F(FrameTest, TheTrackAlreadyPlayingIsNotRestarted) {
    setBool("show_opening_talk", true);
    enter(SceneId::Home);
    enter(SceneId::Shop);
    // Home and Shop share track 1, so the music runs on through the scene change and has been
    // started once in all.
    EXPECT_EQ(musicPlays(1), 1);
    enter(SceneId::Flower);
    enter(SceneId::Flower);
    EXPECT_EQ(musicPlays(4), 1);
}

TEST_F(FrameTest, EachSceneLoadsItsSheetsAndWalkAnimationsAreMadeOnce) {
    struct Case {
        int sceneId;
        const char* sheet;
    };
    const Case cases[] = {
        {SceneId::Home, "layoutdata/common/namelist_chara.plist"},
        {SceneId::Class, "layoutdata/common/namelist_lamp.plist"},
        {SceneId::Shop, "layoutdata/common/namelist_t_item.plist"},
        {SceneId::Record, "layoutdata/classes/class_icon.plist"},
    };
    for (const Case& c : cases) {
        // The frame cache outlives the scenes. Emptying it first makes sure that a sheet found
        // afterwards was loaded by this enter.
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        enter(c.sceneId);
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(c.sheet)) << c.sheet;
    }
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    enter(SceneId::Flower);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().getSpriteFrameCount(), 0u)
        << "the flower scene loads none";

    // Removing the animations forces Home to make them anew, so the object examined below comes
    // from this enter.
    engine::AnimationCache::getInstance().removeAllAnimations();
    enter(SceneId::Home);
    engine::Animation* walk = engine::AnimationCache::getInstance().getAnimation("class10_walk");
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(walk->getDelayPerUnit(), 0.5f);
    EXPECT_TRUE(walk->getRestoreOriginalFrame());
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().getNameOfSpriteFrame(walk->getFrames()[0].get()),
              "10chara_a.png");
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().getNameOfSpriteFrame(walk->getFrames()[1].get()),
              "10chara_b.png");
    enter(SceneId::Class);
    // The pointers are compared, not the contents: an equal animation built again for the next
    // scene would fail.
    EXPECT_EQ(engine::AnimationCache::getInstance().getAnimation("class10_walk"), walk) << "kept, not remade";
}

TEST_F(FrameTest, OnlyTheLiveSceneHearsNotifications) {
    Common* first = enter(SceneId::Home);
    const size_t observersOfOne = engine::NotificationCenter::getInstance()->getObserverCount();
    Common* second = enter(SceneId::Shop);
    // An observer left behind by the destroyed scene would raise this count and would later be
    // called on a dead object.
    EXPECT_EQ(engine::NotificationCenter::getInstance()->getObserverCount(), observersOfOne)
        << "the replaced scene's observers went with it";
    (void)first;  // destroyed; only the count above can speak for it

    engine::NotificationCenter::getInstance()->postNotification("interstitial_show");
    engine::Node* background = second->getChildByTag(TAG_INTERSTITIAL_BACKGROUND);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), Z_INTERSTITIAL_BACKGROUND);
    EXPECT_NE(game.find("btnClose"), nullptr);
    // The show is posted twice before any hide. Two backgrounds under one tag would be a problem,
    // as a lookup by tag finds one at a time and the other could stay on screen.
    engine::NotificationCenter::getInstance()->postNotification("interstitial_show");
    int backgrounds = 0;
    for (engine::Node* child : second->getChildren())
        backgrounds += child->getTag() == TAG_INTERSTITIAL_BACKGROUND;
    EXPECT_EQ(backgrounds, 1) << "a second show adds no second background";
    EXPECT_TRUE(game.tap("btnClose"));
    // The test posts the hide itself after the tap, and the background has to be gone as soon as
    // the post returns.
    engine::NotificationCenter::getInstance()->postNotification("interstitial_hide");
    EXPECT_EQ(second->getChildByTag(TAG_INTERSTITIAL_BACKGROUND), nullptr);
}

TEST_F(FrameTest, TheNewestLayerIsTheMovieRewardDelegateUntilItDies) {
    Common* first = enter(SceneId::Home);
    EXPECT_EQ(Adfurikun::ADFMovieReward::getDelegate(MOVIE_REWARD_APP_ID), first);
    Common* second = enter(SceneId::Record);
    EXPECT_EQ(Adfurikun::ADFMovieReward::getDelegate(MOVIE_REWARD_APP_ID), second);

    // A layer that dies while a newer one is the delegate leaves it in place.
    const size_t observersBefore = engine::NotificationCenter::getInstance()->getObserverCount();
    auto* stray = PlayScene::create();
    // The layer is created but never put into a scene, so the retain keeps it alive until the test
    // releases it. Creating it is enough to add its observers and make it the delegate.
    stray->retain();
    EXPECT_EQ(engine::NotificationCenter::getInstance()->getObserverCount(), observersBefore + 5)
        << "interstitial show, hide and click, movie_show, reincarnation";
    EXPECT_EQ(Adfurikun::ADFMovieReward::getDelegate(MOVIE_REWARD_APP_ID), stray);
    // The older layer is made the delegate again so that the stray dies without holding that
    // place. On its way out a layer must clear the delegate only if it is the delegate itself.
    Adfurikun::ADFMovieReward::setDelegate(MOVIE_REWARD_APP_ID, second);
    stray->release();
    // The frame lets the autorelease pool drop its reference too; after that the stray is
    // destroyed and its five observers are gone.
    game.advance(1.0 / 60);
    EXPECT_EQ(engine::NotificationCenter::getInstance()->getObserverCount(), observersBefore);
    EXPECT_EQ(Adfurikun::ADFMovieReward::getDelegate(MOVIE_REWARD_APP_ID), second);

    // Stopping destroys the second layer while it is the delegate, which is the case where the
    // delegate has to become null.
    game.stop();
    EXPECT_EQ(Adfurikun::ADFMovieReward::getDelegate(MOVIE_REWARD_APP_ID), nullptr)
        << "no dead layer stays behind for a late callback";
}

TEST_F(FrameTest, KitVideoPausesTheGameAndItsCloseEndsInMovieShow) {
    Common* layer = enter(SceneId::Home);
    PostCounter movieShow("movie_show");
    layer->startPlaying(MOVIE_REWARD_APP_ID, "network");
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    // A video that fails after starting must resume the game as well, or it would stay paused.
    layer->failedPlaying(MOVIE_REWARD_APP_ID);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    layer->adClose(MOVIE_REWARD_APP_ID);
    // The close does not post at once: nothing has arrived after 0.25 seconds, and exactly one
    // post has by 0.35.
    game.advance(0.25);
    EXPECT_EQ(movieShow.count, 0);
    game.advance(0.1);
    EXPECT_EQ(movieShow.count, 1);
}
