// The count tick's return from the time away when a new guest came while the old one was still there.
#include "GuestFixture.h"
#include "core/SavedKeys.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"

TEST_F(GuestTest, ANewGuestFromTheTimeAwayReplacesTheOldOneAndKeepsVisiting) {
    Common* home = enter(SceneId::Home);
    home->addGuest(1);
    ASSERT_NE(home->square->getChildByTag(TAG_HOME_GUEST), nullptr);

    // What the offline progress leaves: a visit by class 1 recorded, the old guest to be sent away.
    store().setIntegerForKey("raid_count", 0);
    store().setIntegerForKey(SavedKeys::guestClassItem(0).c_str(), 1);
    store().setBoolForKey("guest_now", true);
    store().setBoolForKey("will_enter_hide_guest", true);
    store().setBoolForKey("will_enter_foreground", true);
    store().flush();
    game.advance(0.1);

    int shown = 0;
    for (engine::Node* child : home->square->getChildren()) {
        shown += child->getTag() == TAG_HOME_GUEST ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(store().getBoolForKey("guest_now", false)) << "the new guest is visiting";
    EXPECT_FALSE(store().getBoolForKey("will_enter_hide_guest", true)) << "consumed by the tick";
    EXPECT_TRUE(home->isScheduled("guestGoHomeCountDown"));
    EXPECT_FALSE(home->isScheduled("guestCountDown")) << "no second guest is on its way";
}

namespace {

// A class 1 guest is visiting, with seconds left of the stay.
void setVisitingGuest(engine::UserDefault& store, int secondsLeft) {
    store.setIntegerForKey("raid_count", 0);
    store.setIntegerForKey(SavedKeys::guestClassItem(0).c_str(), 1);
    store.setBoolForKey("guest_now", true);
    store.setIntegerForKey("guest_gohome_sec", secondsLeft);
    store.flush();
}

}  // namespace

// The guest on the square when the app went away left while it was away: after
// the return that guest is gone, the next one is on its way, and the mark the
// offline progress left is used up (it must not touch a later guest's stay).
TEST_F(GuestTest, AGuestWhoLeftWhileAwayIsGoneAfterTheReturn) {
    setVisitingGuest(store(), 30);
    Common* home = enter(SceneId::Home);
    ASSERT_NE(home->square->getChildByTag(TAG_HOME_GUEST), nullptr);
    ASSERT_TRUE(home->isScheduled("guestGoHomeCountDown"));

    game.session().enterBackground();
    engine::Clock::advance(1000);
    game.session().enterForeground();
    ASSERT_TRUE(savedBool("will_enter_hide_guest")) << "what the offline progress leaves";
    game.advance(0.5);

    EXPECT_EQ(home->square->getChildByTag(TAG_HOME_GUEST), nullptr);
    EXPECT_FALSE(savedBool("guest_now"));
    EXPECT_FALSE(savedBool("will_enter_hide_guest"));
    EXPECT_EQ(savedInt("guest_gohome_sec"), GUEST_STAY_STEPS);
    EXPECT_FALSE(home->isScheduled("guestGoHomeCountDown"));
    EXPECT_TRUE(home->isScheduled("guestCountDown"));
    const int due = savedInt("guest_schedule_sec");
    runSteps(3);
    EXPECT_EQ(savedInt("guest_schedule_sec"), due - 3) << "the arrival countdown runs";
}

// The same return on another scene: the home tab's badge of that visit goes.
TEST_F(GuestTest, AGuestWhoLeftWhileAwayTakesItsBadgeAlong) {
    setVisitingGuest(store(), 30);
    Common* shop = enter(SceneId::Shop);
    shop->addBatch(SceneId::Home);
    ASSERT_TRUE(savedBool("tab_batch_home"));

    game.session().enterBackground();
    engine::Clock::advance(1000);
    game.session().enterForeground();
    game.advance(0.5);

    EXPECT_FALSE(savedBool("tab_batch_home"));
    EXPECT_TRUE(shop->homeTabButton->getChildren().empty());
    EXPECT_FALSE(savedBool("will_enter_hide_guest"));
    EXPECT_FALSE(shop->isScheduled("guestGoHomeCountDown"));
    EXPECT_TRUE(shop->isScheduled("guestCountDown"));
}
