/*
 * Checks production, prices and spending by writing counts, levels and flags into the save,
 * calling the play layer, and comparing what it returns or writes back. The layer is entered once
 * per test under the Launch id, which gets no header and no countdowns. Amounts are mostly
 * compared as saved text, so the number of decimals matters as well as the value. The later tests
 * cover the unlock counters and the shake that answers a refused purchase.
 */
#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "LogCapture.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "engine/ui/Layout.h"

namespace {

// The reference points into the live settings table, so assigning through it changes what the
// layer computes with next. Classes are keyed by their number as text.
engine::ValueMap& classEntry(int n) {
    return GameManager::getInstance()->settings["classes"].asValueMap()[std::to_string(n)].asValueMap();
}

}  // namespace

class EconomyTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        layer = enter(SceneId::Launch);
    }
    void members(int n, int count) { setInt(SavedKeys::classCount(n).c_str(), count); }
    // The rate is read back from the save after updateFecundity, so a rate that was computed but
    // not stored would fail too.
    std::string rate() {
        layer->updateFecundity();
        return text("fecundity");
    }
    Common* layer = nullptr;
};

TEST_F(EconomyTest, RateSumsTheClassesAndDoublesFromThirtyMembers) {
    // Class 2 of the sample table makes 1 a second per member.
    ASSERT_DOUBLE_EQ(classEntry(2)["fecundity"].asDouble(), 1.0);
    // The doubling starts at exactly 30 members: 29 x 1 = 29, but 30 x 1 x 2 = 60.
    members(2, 29);
    EXPECT_EQ(rate(), "29.000000");
    members(2, 30);
    EXPECT_EQ(rate(), "60.000000");

    // Class 2 is emptied so that class 1 alone makes the rate: 3 x 2.0 = 6.
    members(2, 0);
    classEntry(1)["fecundity"] = engine::Value(2.0);
    members(1, 3);
    EXPECT_EQ(rate(), "6.000000");
}

TEST_F(EconomyTest, RateAppliesEveryFactorInTurn) {
    members(2, 10);                                  // 10
    setBool(SavedKeys::classItem(2).c_str(), true);  // x item mag 2
    setInt("fecundity_level", 3);                    // x (0.25 + 1)
    setInt("is_boost_key", 1);                       // x 3
    setBool("is_roulette_boost", true);              // x roulette_mag
    store().setDoubleForKey("roulette_mag", 0.5);
    // 10 x 2 x 1.25 x 3 x 0.5 = 37.5. Without the wheel's 0.5 the same product is 75, as checked
    // below.
    EXPECT_EQ(rate(), "37.500000");

    setBool("is_roulette_boost", false);  // roulette_mag counts only while the wheel boost runs
    EXPECT_EQ(rate(), "75.000000");
}

// A damaged save names a boost the settings do not have: production goes on
// without a boost, and the log says so once.
TEST_F(EconomyTest, ASavedBoostThatTheSettingsLackCountsAsNoBoost) {
    members(2, 10);
    // The values lie on both sides of the valid range. Each pass has its own capture and asks for
    // the rate twice, so one line means once per damaged value, not once per frame.
    for (int damaged : {7, -2, 100}) {
        SCOPED_TRACE(damaged);
        test_common::LogCapture log;
        setInt("is_boost_key", damaged);
        EXPECT_EQ(rate(), "10.000000");
        EXPECT_EQ(rate(), "10.000000");
        ASSERT_EQ(log.count(), 1u);
        EXPECT_NE(log.lines()[0].find(std::to_string(damaged)), std::string::npos) << log.lines()[0];
    }
}

TEST_F(EconomyTest, ReincarnationBonusIsTheSinglePrecisionTenth) {
    members(10, 1);  // 1600000 a second
    EXPECT_EQ(rate(), "1600000.000000");
    setInt("reincarnation", 1);
    // 1 + 0.1f is 1.10000000149..., which shows in the sixth decimal here.
    EXPECT_EQ(rate(), "1760000.002384");
}

TEST_F(EconomyTest, PriceGrowsByRepeatedMultiplication) {
    struct Case {
        int n;
        int members;
        int64_t price;
    };
    // The price is truncated once, after the last multiplication. Class 1 with 2 members goes 10,
    // 11.5, 13.225 and ends at 13; cutting at each step would give 11 and then 12. The last case
    // does not fit in 32 bits.
    const Case cases[] = {
        {1, 0, 10},    // the base price itself
        {1, 1, 11},    // 10 x 1.15 truncated
        {1, 2, 13},    // 13.225
        {3, 5, 3017},  // 1500 x 1.15^5 = 3017.03...
        {10, 0, 90000000000},
    };
    for (const Case& c : cases) {
        members(c.n, c.members);
        EXPECT_EQ(layer->getRelease(c.n), c.price) << "class " << c.n << " with " << c.members;
    }
}

TEST_F(EconomyTest, PriceBeyondSixtyFourBitsIsUnaffordable) {
    // An int64_t ends near 9.2e18, and converting a larger floating-point value to it is
    // undefined, so the size has to be tested before the conversion.
    members(1, 400);  // 10 x 1.15^400 is about 2e25
    EXPECT_EQ(layer->getRelease(1), UNAFFORDABLE_PRICE);
    members(1, 1000000);  // the growth reaches infinity long before
    EXPECT_EQ(layer->getRelease(1), UNAFFORDABLE_PRICE);

    // Even the largest count there is cannot buy it, and nothing changes.
    setText("current_count", "9223372036854775808.000000");
    // The count is 2^63, one more than the largest int64_t. No price can exceed it, so comparing
    // count and price would allow the purchase; the refusal has to come from the price itself.
    EXPECT_FALSE(layer->subtractCurrentCount(layer->getRelease(1)));
    EXPECT_EQ(text("current_count"), "9223372036854775808.000000");
}

TEST_F(EconomyTest, SpendingTheCount) {
    setText("current_count", "150.5");
    EXPECT_FALSE(layer->subtractCurrentCount(151));
    // The layer writes amounts with six decimals, so the short form "150.5" proves that nothing
    // was written.
    EXPECT_EQ(text("current_count"), "150.5") << "a refused price writes nothing";
    EXPECT_FALSE(layer->subtractCurrentCount(-100)) << "a negative price would pay the buyer";
    EXPECT_EQ(text("current_count"), "150.5");
    EXPECT_TRUE(layer->subtractCurrentCount(100));
    EXPECT_EQ(text("current_count"), "50.500000");

    setText("current_count", "42");
    EXPECT_TRUE(layer->subtractCurrentCount(42));
    EXPECT_EQ(text("current_count"), "0.000000");

    setText("current_count", "nan");
    // A comparison with NaN is false, so a check that refuses only when the count is below the
    // price would let this through.
    EXPECT_FALSE(layer->subtractCurrentCount(1));
}

TEST_F(EconomyTest, SpendingGameMoney) {
    ItemCountStore::setItemCount(SavedKeys::GAME_MONEY_CATEGORY, 20);
    const std::string key = ItemCountStore::keyFor(SavedKeys::GAME_MONEY_CATEGORY);
    // Spending 0 leaves the balance at 20, so the write can be seen only in the number of flush
    // requests.
    const uint64_t flushes = store().getFlushRequestCount();
    EXPECT_TRUE(layer->subtractGameMoney(0));
    EXPECT_EQ(ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY), 20);
    EXPECT_GT(store().getFlushRequestCount(), flushes) << "spending 0 rewrites the balance";

    EXPECT_FALSE(layer->subtractGameMoney(21));
    EXPECT_FALSE(layer->subtractGameMoney(-5));
    EXPECT_EQ(ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY), 20);
    EXPECT_TRUE(layer->subtractGameMoney(20));
    EXPECT_EQ(ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY), 0);
}

TEST_F(EconomyTest, UnlockAndCompletionCounters) {
    members(4, 9);
    EXPECT_FALSE(layer->isReleaseClass(4));
    members(4, 10);
    EXPECT_TRUE(layer->isReleaseClass(4));
    members(1, 1);
    members(7, 3);
    // These counters need no ten members: classes 4, 1 and 7, with 10, 1 and 3 members, give 3.
    // For a single class the result is its member count.
    EXPECT_EQ(layer->getReleaseClass(), 3);
    EXPECT_EQ(layer->getReleaseCount(), 3);
    EXPECT_EQ(layer->getReleaseClassCount(7), 3);

    // One item, two memos and three pictures: the totals differ so that a counter reading another
    // kind's keys is caught.
    setBool(SavedKeys::classItem(2).c_str(), true);
    setBool(SavedKeys::classMemo(5).c_str(), true);
    setBool(SavedKeys::classMemo(10).c_str(), true);
    setBool(SavedKeys::classPicture(1).c_str(), true);
    setBool(SavedKeys::classPicture(3).c_str(), true);
    setBool(SavedKeys::classPicture(9).c_str(), true);
    EXPECT_EQ(layer->getItemReleaseCount(), 1);
    EXPECT_EQ(layer->getMemoReleaseCount(), 2);
    EXPECT_EQ(layer->getPictureReleaseCount(), 3);
}

TEST_F(EconomyTest, RefusalShakesTheOpenDialogAndRestoresItsPrice) {
    const int effectsBefore = effectPlays(22);
    layer->canNotReleased();
    EXPECT_EQ(effectPlays(22), effectsBefore) << "without a dialog nothing happens";

    auto* dialog = engine::ui::Layout::create();
    auto* panel = engine::ui::Layout::create();
    panel->setName("imgDialog");
    panel->setPosition(300, 500);
    auto* price = engine::Node::create();
    price->setColor(engine::Color3B(10, 20, 30));
    panel->addChild(price, 0, TAG_PRICE_LABEL);
    dialog->addChild(panel);
    layer->addChild(dialog, Z_DIALOG, TAG_DIALOG);
    // The flag is raised beforehand to show that the refusal clears it when the shake ends and not
    // when it starts.
    layer->releaseBusy = true;

    layer->canNotReleased();
    EXPECT_EQ(effectPlays(22), effectsBefore + 1);
    EXPECT_EQ(price->getColor(), engine::Color3B::RED);
    game.advance(0.1);
    EXPECT_GT(panel->getPositionX(), 300) << "the panel is shaking";
    EXPECT_TRUE(layer->releaseBusy);
    layer->canNotReleased();  // a second refusal during the shake must not take red as the price's colour
    game.advance(0.3);
    // The second refusal came while the panel was displaced. Taking that point as home would leave
    // the panel beside 300.
    EXPECT_NEAR(panel->getPositionX(), 300, 0.01);
    EXPECT_EQ(price->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_FALSE(layer->releaseBusy);
}
