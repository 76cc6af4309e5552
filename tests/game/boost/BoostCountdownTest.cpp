/*
 * Follows two boosts to their end: the one from an item, kept in is_boost_key and boost_time, and
 * the one from the wheel, kept in is_roulette_boost and roulette_sec. Their countdowns run on the
 * scene's layer but keep their state in the store. The item's boost ends on the tick that reaches
 * zero, the wheel's on the tick after. Some tests call the ticks directly to count them, others
 * let the game's clock run to check the scheduling too.
 */
#include "../common/CommonFixture.h"
#include "engine/ui/Widget.h"

namespace {

class BoostCountdownTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        setBool("tutorial_end", true);
        setBool("show_opening_talk", true);
        setInt("class01_count", 10);
    }
    // The odd default keeps a missing key from passing as 0, which is a valid value for the keys
    // read here.
    int integer(const char* key) { return store().getIntegerForKey(key, -12345); }
    // The rate with nothing boosting it, as the layer computes it.
    std::string plainRate(Common* layer) {
        // updateFecundity leaves its result in the store, so the old rate is set aside and put
        // back. The two boost keys are not put back: a caller that wants a boost running must set
        // it again.
        const std::string saved = text("fecundity");
        setInt("is_boost_key", NO_BOOST_KEY);
        setBool("is_roulette_boost", false);
        layer->updateFecundity();
        const std::string plain = text("fecundity");
        setText("fecundity", saved);
        return plain;
    }
};

}  // namespace

TEST_F(BoostCountdownTest, ABoostOfTSecondsEndsOnTheTthTick) {
    for (int seconds : {1, 2, 5}) {
        SCOPED_TRACE(seconds);
        // Key 0 is a running boost; none is marked by NO_BOOST_KEY.
        setInt("is_boost_key", 0);
        setInt("boost_time", seconds);
        Common* shop = enter(SceneId::Shop);
        const std::string plain = plainRate(shop);
        // plainRate has just switched the boost off, so it is switched on again.
        setInt("is_boost_key", 0);
        PostCounter ended("boost_callback");
        PostCounter label("update_boost_label");
        // One tick short of the end: four for a boost of 5, none for a boost of 1.
        for (int tick = 1; tick < seconds; ++tick) {
            shop->boostItemTimeCount(1.0f);
        }
        EXPECT_EQ(integer("is_boost_key"), 0) << "still running before the last tick";
        EXPECT_EQ(ended.count, 0);
        shop->boostItemTimeCount(1.0f);
        // The default 7 differs from the expected value, so a key that was removed fails here.
        EXPECT_EQ(store().getIntegerForKey("is_boost_key", 7), NO_BOOST_KEY);
        EXPECT_EQ(store().getIntegerForKey("boost_time", 7), 0);
        EXPECT_EQ(ended.count, 1);
        EXPECT_EQ(label.count, seconds) << "the label is refreshed on every tick, the last one too";
        EXPECT_EQ(text("fecundity"), plain) << "the boost's factor leaves the rate";
        EXPECT_FALSE(shop->isScheduled("boostItemTimeCount"));
    }
}

TEST_F(BoostCountdownTest, OffTheShopTheBoostCountsDownSilently) {
    setInt("is_boost_key", 1);
    setInt("boost_time", 2);
    Common* home = enter(SceneId::Class);
    PostCounter ended("boost_callback");
    PostCounter label("update_boost_label");
    ASSERT_TRUE(home->isScheduled("boostItemTimeCount"));
    // Room for two ticks one second apart, with a little to spare.
    game.advance(2.05);
    EXPECT_EQ(store().getIntegerForKey("is_boost_key", 7), NO_BOOST_KEY);
    EXPECT_FALSE(home->isScheduled("boostItemTimeCount"));
    EXPECT_EQ(ended.count + label.count, 0);
}

TEST_F(BoostCountdownTest, TheWheelBoostEndsOnTheTickAfterZero) {
    setBool("is_roulette_boost", true);
    setInt("roulette_sec", ROULETTE_BOOST_SECONDS);
    Common* home = enter(SceneId::Home);
    // The home scene's boost marker and the effect on its square.
    engine::ui::Widget* marker = engine::ui::Widget::create();
    // Made here and handed to the layer, so the test holds the very nodes it checks at the end.
    engine::ui::Widget* square = engine::ui::Widget::create();
    home->addChild(marker);
    home->addChild(square);
    square->addChild(engine::Node::create(), 0, TAG_BOOST_EFFECT);
    home->boostTimeImage = marker;
    home->square = square;
    // Only the direct calls below may count down; a scheduled tick would add one.
    home->unschedule("rouletteCountdown");

    PostCounter counted("update_roulette_count");
    for (int tick = 0; tick < ROULETTE_BOOST_SECONDS; ++tick) {
        home->rouletteCountdown(1.0f);
    }
    EXPECT_EQ(integer("roulette_sec"), 0);
    // Zero is reached but the boost still runs; only the next tick ends it.
    EXPECT_TRUE(store().getBoolForKey("is_roulette_boost", false));
    EXPECT_EQ(counted.count, ROULETTE_BOOST_SECONDS);

    setInt("play_bgm_id", 7);
    // Taken right before the last tick, so the difference belongs to that tick alone.
    const int normalMusic = musicPlays(1);
    home->rouletteCountdown(1.0f);
    EXPECT_FALSE(store().getBoolForKey("is_roulette_boost", true));
    EXPECT_EQ(integer("roulette_sec"), ROULETTE_BOOST_SECONDS) << "ready for the next win";
    EXPECT_EQ(counted.count, ROULETTE_BOOST_SECONDS);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(square->getChildByTag(TAG_BOOST_EFFECT), nullptr);
    EXPECT_EQ(musicPlays(1), normalMusic + 1) << "the wheel's music gives way to the scene's";
}

TEST_F(BoostCountdownTest, OffTheHomeSceneTheWheelPostsNothingButStillEnds) {
    setBool("is_roulette_boost", true);
    setInt("roulette_sec", 1);
    Common* flower = enter(SceneId::Flower);
    flower->boostTimeImage = engine::ui::Widget::create();
    flower->addChild(flower->boostTimeImage);
    PostCounter counted("update_roulette_count");
    ASSERT_TRUE(flower->isScheduled("rouletteCountdown"));
    // With one second left, the tick at 0.1 s brings it to 0 and the one at 1.1 s ends the boost.
    game.advance(2.2);  // first after 0.1 s, then every second
    EXPECT_FALSE(store().getBoolForKey("is_roulette_boost", true));
    EXPECT_FALSE(flower->isScheduled("rouletteCountdown"));
    EXPECT_EQ(counted.count, 0);
    EXPECT_TRUE(flower->boostTimeImage->isVisible()) << "only the home scene's marker is hidden";
}
