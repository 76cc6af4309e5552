/*
 * Runs a play scene's header against saved values and checks both what it writes back and what it
 * shows. A test writes rates and counts as text, enters a scene and lets ticks run, through
 * game.advance or by calling updateNaviBarLabel with a chosen time step where exact sums matter. A
 * running scene also picks up a boost, a return to the foreground and music waiting to be
 * restored, so those tests change state behind the scene and look again a few ticks later. Header
 * children are found by tag, which needs a scene that has been entered.
 */
#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "core/SavedKeys.h"
#include "engine/render/Label.h"

class HeaderTest : public CommonTest {
protected:
    // Gives nullptr when the tag is absent or belongs to a node that is no label. Callers use the
    // result directly, so the tag must name a label the header already holds.
    engine::Label* label(Common* layer, int tag) {
        return dynamic_cast<engine::Label*>(layer->headerLayout->getChildByTag(tag));
    }
    engine::Node* icon(Common* layer, int tag) { return layer->headerLayout->getChildByTag(tag); }
};

TEST_F(HeaderTest, CountGrowsByTheRateEverySecond) {
    setText("current_count", "0");
    setText("total_count", "100");
    setText("highest_count", "0");
    setText("fecundity", "6.000000");
    Common* layer = enter(SceneId::Home);
    // Growth is measured from here, so anything counted while entering stays out of it.
    const double countAtStart = number("current_count");
    game.advance(10.0);
    const double grown = number("current_count") - countAtStart;
    // One tick of slack: 6 a second times 0.05 s is 0.3, as ten seconds may hold one tick more or
    // fewer.
    EXPECT_NEAR(grown, 60, 6 * 0.05 + 1e-6);
    EXPECT_EQ(text("highest_count"), text("current_count"));
    // Both counts receive the same additions. The total began at 100 and the current count at 0,
    // so they stay 100 apart.
    EXPECT_NEAR(number("total_count") - 100, number("current_count"), 1e-6);
    // Plain digits match because a count near 60 is below 1,000, where the label needs no
    // separators.
    EXPECT_EQ(label(layer, TAG_COUNT_LABEL)->getString(),
              std::to_string(static_cast<int>(number("current_count"))));
}

TEST_F(HeaderTest, ATickAddsItsShareOfTheRateAndStopsAtTheLargestCount) {
    Common* layer = enter(SceneId::Home);
    setText("current_count", "1.5");
    setText("fecundity", "20");
    setText("total_count", "7");
    // 20 a second for 0.5 s adds 10, so 1.5 becomes 11.5 and 7 becomes 17.
    layer->updateNaviBarLabel(0.5f);  // a hitch: ten ticks' worth at once
    EXPECT_EQ(text("current_count"), "11.500000");
    EXPECT_EQ(text("total_count"), "17.000000");

    // The largest int64 has no exact double: read as one it rounds up to 2^63, the text expected
    // below. The label shows one less because an int64 ends at 2^63 - 1.
    setText("current_count", "9223372036854775807");
    setText("total_count", "9000000000000000000");
    setText("fecundity", "1e30");
    layer->updateNaviBarLabel(0.05f);
    EXPECT_EQ(text("current_count"), "9223372036854775808.000000") << "the count stops, it does not wrap";
    EXPECT_EQ(text("total_count"), "9223372036854775808.000000");
    EXPECT_EQ(label(layer, TAG_COUNT_LABEL)->getString(), "9,223,372,036,854,775,807 ");

    setText("current_count", "-50");  // only an overflow elsewhere could leave this
    // At a rate of 0 the tick adds nothing, so the jump from -50 to the ceiling comes from the
    // negative count itself.
    setText("fecundity", "0");
    layer->updateNaviBarLabel(0.05f);
    EXPECT_EQ(text("current_count"), "9223372036854775808.000000");
}

TEST_F(HeaderTest, NothingToCountLeavesTheHighestCountAlone) {
    setText("current_count", "0");
    setText("fecundity", "0");
    setText("highest_count", "0");
    enter(SceneId::Home);
    game.advance(1.0);
    EXPECT_EQ(text("current_count"), "0.000000");
    // Still "0" and not "0.000000": the tick rewrote the current count's text but left this one
    // untouched.
    EXPECT_EQ(text("highest_count"), "0");
}

// An idle scene (nothing produced) runs the tick twenty times a second for
// hours: ticks that change no value must not write a transaction each.
TEST_F(HeaderTest, TicksThatChangeNoCountWriteNothing) {
    setText("current_count", "5000");
    setText("total_count", "9000");
    setText("highest_count", "5000");
    setText("fecundity", "0");
    Common* layer = enter(SceneId::Home);
    layer->unscheduleAllCallbacks();  // only the ticks below run
    layer->updateNaviBarLabel(0.05f);
    EXPECT_EQ(text("current_count"), "5000.000000") << "the first tick writes the count in its own form";
    // Taken after the first tick, since turning "5000" into "5000.000000" is itself a write.
    const uint64_t flushes = store().getFlushCount();
    for (int tick = 0; tick < 20; ++tick) {
        layer->updateNaviBarLabel(0.05f);
    }
    EXPECT_EQ(store().getFlushCount(), flushes);
    EXPECT_EQ(text("current_count"), "5000.000000");

    setText("fecundity", "20");
    // Read after setText so that storing the rate is not counted. The tick then adds 20 * 0.05 =
    // 1, and all the counts it changes must share one flush.
    const uint64_t before = store().getFlushCount();
    layer->updateNaviBarLabel(0.05f);
    EXPECT_EQ(store().getFlushCount(), before + 1) << "a tick that counts writes once";
    EXPECT_EQ(text("current_count"), "5001.000000");
}

TEST_F(HeaderTest, LabelsShowGroupedNumbersAndTheIconsFollowTheirWidth) {
    struct Case {
        const char* rate;
        const char* rateText;
        const char* count;
        const char* countText;
        float countGap;
    };
    // Below 1,000 the count has no trailing space and its icon stands 15 away; from 1,000 on the
    // text ends in a space and the gap is 10. Fractions are cut, not rounded: 999.9 shows as 999.
    const Case cases[] = {
        {"999", "999   /sec.", "999.9", "999", 15},
        {"1000", "1,000   /sec.", "1000", "1,000 ", 10},
        {"1234567.8", "1,234,567   /sec.", "1234567", "1,234,567 ", 10},
    };
    Common* layer = enter(SceneId::Home);
    const float w = layer->header->getContentSize().width;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        setText("fecundity", c.rate);
        setText("current_count", c.count);
        // Even the largest rate adds only about 0.001 here, too little to change a shown digit.
        layer->updateNaviBarLabel(1e-9f);  // adds next to nothing
        engine::Label* rate = label(layer, TAG_RATE_LABEL);
        engine::Label* count = label(layer, TAG_COUNT_LABEL);
        EXPECT_EQ(rate->getString(), c.rateText);
        EXPECT_EQ(count->getString(), c.countText);
        // The icon's place depends on half the label's scaled width, so it has to be set again
        // whenever the text changes length.
        EXPECT_FLOAT_EQ(icon(layer, TAG_COUNT_ICON)->getPositionX(),
                        w / 2 + count->getContentSize().width * count->getScale() / 2 + c.countGap);
        EXPECT_FLOAT_EQ(icon(layer, TAG_RATE_ICON)->getPositionX(),
                        w / 2 + rate->getContentSize().width * rate->getScale() / 2 - 65);
    }
    EXPECT_FLOAT_EQ(label(layer, TAG_COUNT_LABEL)->getScale(), 28.0f / 70);
    EXPECT_EQ(label(layer, TAG_COUNT_LABEL)->getColor(), engine::Color3B::WHITE);
    EXPECT_FLOAT_EQ(icon(layer, TAG_RATE_ICON)->getScale(), 0.8f);
}

TEST_F(HeaderTest, RecordSceneHearsTheStatusTwentyTimesASecond) {
    for (int sceneId : {SceneId::Home, SceneId::Record}) {
        SCOPED_TRACE(sceneId);
        setText("fecundity", "10");
        enter(sceneId);
        // The counters start after the scene is entered, so one second holds exactly 20 ticks of
        // 0.05 s. Home must post neither message in that time.
        PostCounter status("update_status");
        PostCounter highest("update_highest_status");
        game.advance(1.0);
        const bool record = sceneId == SceneId::Record;
        EXPECT_EQ(status.count, record ? 20 : 0);
        EXPECT_EQ(highest.count, record ? 20 : 0) << "every tick raised the highest count";
    }
}

TEST_F(HeaderTest, BoostMakesTheRateLabelPulseAndItsEndStopsIt) {
    Common* layer = enter(SceneId::Shop);
    // Set behind a scene that is already running: 0.1 s, or two ticks, must be enough for it to be
    // noticed.
    setInt("is_boost_key", 2);
    game.advance(0.1);
    EXPECT_TRUE(layer->isScheduled("fecundityLabelScalAnimation"));
    EXPECT_EQ(label(layer, TAG_RATE_LABEL)->getColor(), engine::Color3B(239, 251, 12));
    EXPECT_EQ(icon(layer, TAG_RATE_ICON)->getColor(), engine::Color3B(239, 251, 12));
    game.advance(1.0);
    EXPECT_GT(label(layer, TAG_RATE_LABEL)->getScale(), 24.0f / 70) << "the label swells";

    setInt("is_boost_key", -1);
    game.advance(0.1);
    EXPECT_FALSE(layer->isScheduled("fecundityLabelScalAnimation"));
    EXPECT_EQ(label(layer, TAG_RATE_LABEL)->getColor(), engine::Color3B::WHITE);
    // The callback and colour are gone within 0.1 s, but the sizes get another half second. They
    // must then be exactly the base scales, with nothing left over from a pulse cut short.
    game.advance(0.5);
    EXPECT_FLOAT_EQ(label(layer, TAG_RATE_LABEL)->getScale(), 24.0f / 70);
    EXPECT_FLOAT_EQ(icon(layer, TAG_RATE_ICON)->getScale(), 0.8f);
}

TEST_F(HeaderTest, ReturnFromTheForegroundIsHandledOnce) {
    setBool("tutorial_end", true);
    setBool("guest_now", false);
    Common* flower = enter(SceneId::Flower);
    PostCounter initGuest("init_guest");
    setBool("will_enter_foreground", true);
    // 0.2 s spans several ticks, so a single post shows that handling the flag also clears it.
    game.advance(0.2);
    EXPECT_EQ(initGuest.count, 1);
    // The default is true, so a merely missing key would fail: false must really have been stored.
    EXPECT_FALSE(store().getBoolForKey("will_enter_foreground", true));
    EXPECT_TRUE(flower->isScheduled("guestCountDown"));

    // With a guest present the go-home countdown takes over.
    setBool("guest_now", true);
    setInt("raid_count", 0);
    setInt(SavedKeys::guestClassItem(0).c_str(), 4);
    // Entering with a guest already starts the go-home countdown. The return to the foreground
    // must keep it and not start guestCountDown beside it.
    Common* shop = enter(SceneId::Shop);
    EXPECT_TRUE(shop->isScheduled("guestGoHomeCountDown"));
    setBool("will_enter_foreground", true);
    game.advance(0.2);
    EXPECT_FALSE(shop->isScheduled("guestCountDown"));
    EXPECT_TRUE(shop->isScheduled("guestGoHomeCountDown"));
    EXPECT_FALSE(store().getBoolForKey("will_enter_foreground", true));
    EXPECT_EQ(initGuest.count, 1) << "init_guest is for the flower scene only";
}

TEST_F(HeaderTest, MusicComesBackAfterAVideoOnlyWithATrackToRestore) {
    Common* layer = enter(SceneId::Home);
    engine::AudioEngine::clearRecord();
    layer->bgmRestorePending = true;
    // With id 0 there is no track to play, so the request stays pending instead of being used up.
    layer->savedBgmId = 0;
    game.advance(0.5);
    EXPECT_TRUE(layer->bgmRestorePending) << "every tick keeps checking";
    EXPECT_TRUE(engine::AudioEngine::getRecord().empty() || musicPlays(0) == 0);
    for (int track = 1; track <= 7; ++track)
        EXPECT_EQ(musicPlays(track), 0);

    engine::AudioEngine::stopBackgroundMusic();
    // Once an id is there, a tick plays the track and clears the flag; the later half second shows
    // it is not started again.
    layer->savedBgmId = 6;
    game.advance(0.1);
    EXPECT_FALSE(layer->bgmRestorePending);
    EXPECT_EQ(musicPlays(6), 1);
    game.advance(0.5);
    EXPECT_EQ(musicPlays(6), 1);
}

TEST_F(HeaderTest, HeaderButtonsPressWithEffectUnlessAStoryPlays) {
    Common* layer = enter(SceneId::Home);
    const int before = effectPlays(21);
    EXPECT_TRUE(game.tap("btnHelp"));
    // The opened dialog covers the header; take it away for the next button.
    layer->removeChildByTag(TAG_DIALOG);
    EXPECT_TRUE(game.tap("btnSetting"));
    layer->removeChildByTag(TAG_DIALOG);
    EXPECT_EQ(effectPlays(21), before + 2);

    // An empty node under the story tag is enough to count as a story. The taps still land on the
    // buttons, but the effect count stays two above the start.
    layer->addChild(engine::Node::create(), Z_STORY_LAYER, TAG_STORY_LAYER);
    EXPECT_TRUE(game.tap("btnHelp"));
    EXPECT_TRUE(game.tap("btnSetting"));
    EXPECT_EQ(effectPlays(21), before + 2);
}
