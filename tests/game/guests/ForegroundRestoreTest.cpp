// The count tick's return from the time away when a new guest came while the old one was still there.
#include "GuestFixture.h"
#include "core/SavedKeys.h"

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
