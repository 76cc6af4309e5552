// Flower guests: the five-second spawner and its cap, the slots they stand
// in, the guests placed on entry, and the upward swipe that collects one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuestFixture.h"
#include "core/SavedKeys.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {

// Looks at tags 0 to 39, twice the twenty slots in use, so a guest wrongly placed just past the
// two rows is counted as well. The layer must have a flowerLayout, which the shop in the first
// test does not.
int flowerGuests(Common* layer) {
    int count = 0;
    for (int slot = 0; slot < 40; ++slot) {
        if (layer->flowerLayout->getChildByTag(slot) != nullptr)
            ++count;
    }
    return count;
}

// Null when the guest has no child of that name or the child is not a button.
engine::ui::Button* targetOf(engine::Node* guest) {
    return dynamic_cast<engine::ui::Button*>(guest->getChildByName("btnFlowerGuest"));
}

}  // namespace

class FlowerGuestTest : public GuestTest {
protected:
    // Changes the saved count without touching any sprite, so a test can let the count and the
    // guests on screen differ.
    void setCount(int count) {
        store().setIntegerForKey("flower_guest_count", count);
        store().flush();
    }
    // Touch moves of one touch on a guest's target, at these heights.
    void swipe(engine::Node* guest, const std::vector<float>& heights) {
        // The heights are world positions, not distances, and the list must not be empty because
        // the touch ends at its last entry. Sending the events straight to the dispatcher lets a
        // test choose each height exactly, down to a single point.
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        const engine::Vec2 centre = guest->convertToWorldSpace(
            engine::Vec2(guest->getContentSize().width / 2, guest->getContentSize().height / 2));
        // The same id on all the events makes them one touch.
        const int id = 77;
        dispatcher->dispatchTouchBegan(id, centre);
        for (float y : heights) {
            dispatcher->dispatchTouchMoved(id, engine::Vec2(centre.x, y));
        }
        dispatcher->dispatchTouchEnded(id, engine::Vec2(centre.x, heights.back()));
    }
};

// The waits add up to 4.9, 5.1, 10.1 and 15.1 s, so each check from the second on comes 0.1 s
// after a spawn is due. The step that reaches 20 also takes the timer off.
TEST_F(FlowerGuestTest, TheSpawnerCountsInEveryPlaySceneAndStopsAtTwenty) {
    setCount(17);
    Common* shop = enter(SceneId::Shop);
    ASSERT_TRUE(shop->isScheduled("addGuestFlower"));
    game.advance(4.9);
    EXPECT_EQ(savedInt("flower_guest_count"), 17) << "the first guest comes after five seconds";
    game.advance(0.2);
    EXPECT_EQ(savedInt("flower_guest_count"), 18);
    game.advance(5);
    EXPECT_EQ(savedInt("flower_guest_count"), 19);
    EXPECT_TRUE(shop->isScheduled("addGuestFlower"));
    game.advance(5);
    EXPECT_EQ(savedInt("flower_guest_count"), 20);
    EXPECT_FALSE(shop->isScheduled("addGuestFlower"));
    EXPECT_EQ(shop->flowerLayout, nullptr) << "no sprites outside the flower scene";

    // The timer is not even started on entry when the count is full or the flower is at level 6,
    // however few guests are waiting.
    setCount(20);
    EXPECT_FALSE(enter(SceneId::Home)->isScheduled("addGuestFlower"));
    setCount(3);
    store().setIntegerForKey("flower_level", 6);
    store().flush();
    EXPECT_FALSE(enter(SceneId::Class)->isScheduled("addGuestFlower")) << "the flower has bloomed";
}

// The timer started at a count of 5, and the cap is tested after the addition: the step makes 21
// out of 20 and then stops the timer. Code reading the count must therefore cope with a value
// above 20.
TEST_F(FlowerGuestTest, ACountRaisedToTwentyWhileTheSpawnerRunsTakesOneMoreStep) {
    setCount(5);
    Common* shop = enter(SceneId::Shop);
    setCount(20);
    shop->addGuestFlower(5);
    EXPECT_EQ(savedInt("flower_guest_count"), 21);
    EXPECT_FALSE(shop->isScheduled("addGuestFlower"));
}

TEST_F(FlowerGuestTest, AGuestTakesTheLowestFreeSlotOfTwoRowsOfTen) {
    Common* flower = enterFlower();
    // Slots 0, 1 and 3 are taken, which leaves a gap at 2. A guest placed by the count alone would
    // go to slot 3 and collide with the one there.
    for (int slot : {0, 1, 3}) {
        flower->createFlowerGuest(slot);
    }
    // A mark left by an earlier guest of this slot. The new guest has to clear it, or it would
    // already count as collected.
    store().setBoolForKey(SavedKeys::flowerGuestTap(2).c_str(), true);
    store().flush();
    setCount(3);
    flower->addGuestFlower(5);
    EXPECT_EQ(savedInt("flower_guest_count"), 4);
    engine::Node* guest = flower->flowerLayout->getChildByTag(2);
    ASSERT_NE(guest, nullptr);
    EXPECT_FALSE(savedBool(SavedKeys::flowerGuestTap(2).c_str())) << "a new guest is not collected yet";

    struct SlotCase {
        int slot;
        engine::Vec2 position;
    };
    // Slots are 56 points apart, starting at x 70: slot 2 stands at 70 + 2 * 56 = 182 and slot 9
    // at 70 + 9 * 56 = 574. Slot 10 starts the second row at x 70 again, 90 points lower.
    for (const SlotCase& c : {SlotCase{0, {70, 500}}, SlotCase{2, {182, 500}}, SlotCase{9, {574, 500}},
                              SlotCase{10, {70, 410}}, SlotCase{19, {574, 410}}}) {
        engine::Node* node = flower->flowerLayout->getChildByTag(c.slot);
        if (node == nullptr)
            node = flower->createFlowerGuest(c.slot);
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        ASSERT_NE(sprite, nullptr) << c.slot;
        EXPECT_EQ(sprite->getSpriteFrameName(), "guests_syera.png");
        EXPECT_FALSE(sprite->isPlaceholder());
        EXPECT_EQ(sprite->getPosition(), c.position) << c.slot;
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(sprite->getLocalZOrder(), Z_FLOWER_GUEST);
        engine::ui::Button* target = targetOf(sprite);
        ASSERT_NE(target, nullptr);
        const engine::Size size = sprite->getContentSize();
        // The button is scaled to reach beyond the sprite, 20 points more in width and 40 in
        // height, which makes a small guest easier to catch. With opacity 0 it is not drawn, yet
        // it still takes the touches.
        EXPECT_FLOAT_EQ(target->getContentSize().width * target->getScaleX(), size.width + 20);
        EXPECT_FLOAT_EQ(target->getContentSize().height * target->getScaleY(), size.height + 40);
        EXPECT_EQ(target->getOpacity(), 0);
    }
}

// The counter goes on to 21 although no slot is free. A guest given tag 20 would raise
// flowerGuests to 21, as that helper looks past the last slot.
TEST_F(FlowerGuestTest, WithEverySlotTakenTheNextGuestWaitsInTheCountOnly) {
    Common* flower = enterFlower();
    for (int slot = 0; slot < 20; ++slot) {
        flower->createFlowerGuest(slot);
    }
    setCount(20);
    flower->addGuestFlower(5);
    EXPECT_EQ(savedInt("flower_guest_count"), 21);
    EXPECT_EQ(flowerGuests(flower), 20) << "no guest outside the two rows";
}

TEST_F(FlowerGuestTest, EnteringShowsEveryWaitingGuestAndNoMore) {
    Common* flower = enterFlower();
    setCount(5);
    flower->placeWaitingFlowerGuests();
    EXPECT_EQ(flowerGuests(flower), 5);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_NE(flower->flowerLayout->getChildByTag(slot), nullptr) << slot;
    }
    flower->placeWaitingFlowerGuests();
    EXPECT_EQ(flowerGuests(flower), 5) << "guests already standing stay as they are";

    // Guests left in scattered slots: every sprite stands for a waiting guest.
    flower = enterFlower();
    // Three sprites already match a count of three, so slot 0 stays empty. Filling slots 0 to 2
    // without counting the sprites would put a fourth guest there. With the count at 4 one guest
    // is missing, and it takes the lowest gap, slot 0.
    for (int slot : {1, 2, 3}) {
        flower->createFlowerGuest(slot);
    }
    setCount(3);
    flower->placeWaitingFlowerGuests();
    EXPECT_EQ(flowerGuests(flower), 3);
    setCount(4);
    flower->placeWaitingFlowerGuests();
    EXPECT_EQ(flowerGuests(flower), 4);
    EXPECT_NE(flower->flowerLayout->getChildByTag(0), nullptr);
}

TEST_F(FlowerGuestTest, ASwipeOfThirtyPointsUpCollectsTheGuestOnce) {
    setCount(19);
    store().setIntegerForKey("flower_exp", 7);
    store().flush();
    Common* flower = enterFlower();
    // Taken off by hand so that finding the timer scheduled after the swipe proves that the
    // collection started it again.
    flower->unschedule("addGuestFlower");
    engine::Node* guest = flower->createFlowerGuest(4);
    const float y = guest->convertToWorldSpace(engine::Vec2(0, guest->getContentSize().height / 2)).y;

    swipe(guest, {y, y + 29});
    EXPECT_EQ(savedInt("flower_guest_count"), 19) << "29 points collect nothing";
    EXPECT_EQ(store().getFloatForKey(SavedKeys::flowerGuestPos(4).c_str(), -1), 0)
        << "the end resets the start";

    // Three of these moves are 30 points or more above the start, but the first one collects the
    // guest and the others change nothing: the count drops by one and the experience grows by one.
    swipe(guest, {y, y + 30, y + 45, y + 80});
    EXPECT_EQ(savedInt("flower_guest_count"), 18);
    EXPECT_EQ(savedInt("flower_exp"), 8);
    EXPECT_TRUE(savedBool(SavedKeys::flowerGuestTap(4).c_str()));
    EXPECT_TRUE(flower->isScheduled("addGuestFlower")) << "a collected guest restarts the spawner";

    // The guest is gone from the layout at about 0.85 s. After that its pointer is no longer
    // valid, so the last check asks the layout by tag.
    game.advance(0.55);
    ASSERT_NE(flower->flowerLayout->getChildByTag(4), nullptr) << "still fading";
    EXPECT_EQ(guest->getPosition(), engine::Vec2(320, 780));
    game.advance(0.3);
    EXPECT_EQ(flower->flowerLayout->getChildByTag(4), nullptr);
}

// The stale start lies 40 points below the new touch. Measured from it, the move to y + 5 would be
// a rise of 45 and collect the guest; a new touch has to set its own start, which leaves a rise of
// 5.
TEST_F(FlowerGuestTest, ASwipeCutOffBeforeItsEndDoesNotCountForTheNextTouch) {
    setCount(6);
    Common* flower = enterFlower();
    engine::Node* guest = flower->createFlowerGuest(0);
    const float y = guest->convertToWorldSpace(engine::Vec2(0, guest->getContentSize().height / 2)).y;
    // The start of a touch that never ended, saved before the scene changed.
    store().setFloatForKey(SavedKeys::flowerGuestPos(0).c_str(), y - 40);
    store().flush();
    swipe(guest, {y, y + 5});
    EXPECT_EQ(savedInt("flower_guest_count"), 6);
}

// The guest is made directly while the count is 0. Collecting it still gives its point of
// experience, and the count stays at 0 instead of going to -1.
TEST_F(FlowerGuestTest, ACollectedGuestNeverTakesTheCountBelowZero) {
    setCount(0);
    Common* flower = enterFlower();
    engine::Node* guest = flower->createFlowerGuest(0);
    const float y = guest->convertToWorldSpace(engine::Vec2(0, guest->getContentSize().height / 2)).y;
    swipe(guest, {y, y + 30});
    EXPECT_EQ(savedInt("flower_guest_count"), 0);
    EXPECT_EQ(savedInt("flower_exp", 0), 1);
}
