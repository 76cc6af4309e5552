// The guest on the home square: how it is shown, sent away and tapped.

#include <gtest/gtest.h>

#include "GuestFixture.h"
#include "core/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace {

// Gives null both when no child carries the guest tag and when the tagged node is no sprite, since
// the cast passes a null pointer through. Tests can therefore compare the result with null to ask
// whether a guest is there.
engine::Sprite* guestOn(Common* home) {
    return dynamic_cast<engine::Sprite*>(home->square->getChildByTag(TAG_HOME_GUEST));
}

// Counts by the name of the picture and not by tag, so a second guest, or one standing under
// another tag, is counted too. guestOn returns a single node and would not show such a double.
int guestSprites(Common* home) {
    int count = 0;
    for (engine::Node* child : home->square->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->getSpriteFrameName().starts_with("stage_chara_")) {
            ++count;
        }
    }
    return count;
}

}  // namespace

class HomeGuestTest : public GuestTest {
protected:
    // The home scene with a guest of class 2 that has just arrived.
    Common* homeWithArrivedGuest() {
        store().setIntegerForKey("class02_count", 3);
        // With no seconds left on the schedule, the first countdown step after the scene is built
        // already brings the guest.
        store().setIntegerForKey("guest_schedule_sec", 0);
        store().flush();
        Common* home = enter(SceneId::Home);
        // Queued only after the scene is built, so that draws made while building cannot use it
        // up. Classes 1 and 2 both have a count here, and the queued 1 leads to class 2, as the
        // picture stage_chara_02.png confirms.
        engine::Random::queue({1});
        engine::AudioEngine::clearRecord();
        // Runs 0.1 + 0 + 0.5 = 0.6 s: the step at 0.1 s brings the guest, and the remaining half
        // second is enough for the fade-in. The effect record was cleared just before, so the
        // tests count only what the arrival plays.
        runFirstSteps(1);
        return home;
    }
};

TEST_F(HomeGuestTest, AnArrivingGuestFadesInOnTheSquareWithAnInvisibleTapTarget) {
    Common* home = homeWithArrivedGuest();
    EXPECT_EQ(effectPlays(28), 1);
    EXPECT_FALSE(savedBool("tab_batch_home")) << "no badge on the home tab while at home";

    engine::Sprite* guest = guestOn(home);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getSpriteFrameName(), "stage_chara_02.png");
    EXPECT_FALSE(guest->isPlaceholder());
    EXPECT_EQ(guest->getLocalZOrder(), Z_HOME_GUEST);
    EXPECT_EQ(guest->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(guest->getPosition(), engine::Vec2(500, 111));
    EXPECT_EQ(guest->getOpacity(), 255) << "faded in within the half step run";

    ASSERT_EQ(guest->getChildrenCount(), 1u);
    auto* button = dynamic_cast<engine::ui::Button*>(guest->getChildren().front());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getOpacity(), 0);
    const engine::Size size = guest->getContentSize();
    // The button's own size may differ from the guest's. It is the size after scaling that has to
    // match, so that the whole figure can be tapped.
    EXPECT_FLOAT_EQ(button->getContentSize().width * button->getScaleX(), size.width);
    EXPECT_FLOAT_EQ(button->getContentSize().height * button->getScaleY(), size.height);
    EXPECT_EQ(button->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
}

TEST_F(HomeGuestTest, TheGuestLeavesTheSquareOnThe61stStep) {
    Common* home = homeWithArrivedGuest();
    // The first go-home step fell inside the half second already run, so 59 more make 60 and the
    // count goes from 60 to 0. Reaching 0 does not send the guest away yet; the next step does,
    // which makes it the 61st. That step leaves about 0.4 s for the fade-out before the sprites
    // are counted.
    runSteps(59);  // 60 go-home steps: the first 0.1 s after the arrival
    EXPECT_EQ(savedInt("guest_gohome_sec"), 0);
    EXPECT_NE(guestOn(home), nullptr);
    runSteps(1);
    EXPECT_FALSE(savedBool("guest_now"));
    EXPECT_EQ(guestSprites(home), 0) << "faded out and removed";
    EXPECT_TRUE(home->isScheduled("guestCountDown"));
    EXPECT_FALSE(home->isScheduled("guestGoHomeCountDown"));
}

// The reward-video offer has a Yes button; the picture dialog has none.
static bool isVideoOffer(engine::Node* dialog) {
    // The null check comes first because callers pass the result of getChildByTag directly, which
    // is null when no dialog is open.
    return dialog != nullptr && engine::ui::Helper::seekWidgetByName(dialog, "btnYes") != nullptr;
}

TEST_F(HomeGuestTest, TheFirstTapCollectsThePictureAndALaterGuestOffersAVideo) {
    Common* home = homeWithArrivedGuest();
    ASSERT_TRUE(game.tap("btnHomeGuest"));
    EXPECT_TRUE(savedBool("class02_picture"));
    EXPECT_TRUE(savedBool("tab_batch_shop"));
    EXPECT_EQ(home->shopTabButton->getChildrenCount(), 1u);
    EXPECT_EQ(effectPlays(21), 1);
    EXPECT_FALSE(isVideoOffer(home->getChildByTag(TAG_DIALOG))) << "a new picture shows, no video offer";
    EXPECT_NE(home->getChildByTag(TAG_DIALOG), nullptr) << "the picture dialog";
    EXPECT_FALSE(savedBool("guest_now"));
    // Leaving puts the go-home count back to its full 60, and the two timers swap: the one for the
    // next arrival runs, the one for going home stops.
    EXPECT_EQ(savedInt("guest_gohome_sec"), 60);
    EXPECT_TRUE(home->isScheduled("guestCountDown"));
    EXPECT_FALSE(home->isScheduled("guestGoHomeCountDown"));
    game.advance(0.5);
    EXPECT_EQ(guestSprites(home), 0);
    ASSERT_TRUE(game.tap("btnClose"));  // the picture dialog
    game.advance(0.5);

    // Places the guest directly instead of waiting for a countdown. class02_picture is saved by
    // now, so the same tap takes the other branch and offers a video.
    home->addGuest(2);
    game.advance(0.5);
    ASSERT_TRUE(game.tap("btnHomeGuest"));
    bool offered = false;
    // Looks at every child under the dialog tag, because getChildByTag returns only one node and
    // that one need not be the offer.
    for (engine::Node* child : home->getChildren()) {
        offered |= child->getTag() == TAG_DIALOG && isVideoOffer(child);
    }
    EXPECT_TRUE(offered) << "the reward-video offer";
    EXPECT_EQ(home->shopTabButton->getChildrenCount(), 1u) << "no second shop badge";
}

TEST_F(HomeGuestTest, ASecondTapWhileTheGuestFadesOutDoesNothing) {
    Common* home = homeWithArrivedGuest();
    ASSERT_TRUE(game.tap("btnHomeGuest"));
    // A marker value: sending the guest away a second time would write a new schedule over the 42.
    // No time runs between the two taps, so the guest is still fading and its button can still be
    // hit.
    store().setIntegerForKey("guest_schedule_sec", 42);
    store().flush();
    ASSERT_TRUE(game.tap("btnHomeGuest"));
    EXPECT_EQ(effectPlays(21), 1);
    EXPECT_FALSE(isVideoOffer(home->getChildByTag(TAG_DIALOG))) << "no video offer from the leaving guest";
    home->hideGuest();
    EXPECT_EQ(savedInt("guest_schedule_sec"), 42) << "a leaving guest is not sent away twice";
}

TEST_F(HomeGuestTest, TapsAreIgnoredUntilTheReturnToTheForegroundIsHandled) {
    Common* home = homeWithArrivedGuest();
    home->unschedule("updateNaviBarLabel");  // the tick would handle the return at once
    store().setBoolForKey("will_enter_foreground", true);
    store().flush();
    // The tap must reach the button for the test to mean anything; it is the handling of the tap
    // that then leaves the picture, the visit and the sprite as they were.
    ASSERT_TRUE(game.tap("btnHomeGuest"));
    EXPECT_FALSE(savedBool("class02_picture"));
    EXPECT_TRUE(savedBool("guest_now"));
    EXPECT_NE(guestOn(home), nullptr);
}

TEST_F(HomeGuestTest, DuringTheTutorialTheTapAlsoTakesTheArrowAndOpensTheLastPage) {
    Common* home = homeWithArrivedGuest();
    // Changed only after the guest has arrived, so the scene is built as after the tutorial and
    // just the tap sees the tutorial state. A plain node under TAG_ARROW is enough, as the arrow
    // is found by its tag.
    store().setBoolForKey("tutorial_end", false);
    store().flush();
    engine::Node* arrow = engine::Node::create();
    home->square->addChild(arrow, 0, TAG_ARROW);
    ASSERT_TRUE(game.tap("btnHomeGuest"));
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr);
    EXPECT_EQ(home->tutorialPage, 5);
    EXPECT_TRUE(savedBool("class02_picture"));
}

TEST_F(HomeGuestTest, SendingAwayWithoutAGuestChangesNothing) {
    store().setBoolForKey("guest_now", true);
    store().setIntegerForKey("guest_gohome_sec", 17);
    store().flush();
    Common* home = enter(SceneId::Home);
    for (engine::Node* child : home->square->getChildren()) {
        if (child->getTag() == TAG_HOME_GUEST)
            child->removeFromParent();
    }
    // Without a guest sprite the call must stop before it touches the flag or the timers.
    // Otherwise the saved visit would end and the arrival countdown would start.
    home->hideGuest();
    EXPECT_TRUE(savedBool("guest_now"));
    EXPECT_TRUE(home->isScheduled("guestGoHomeCountDown"));
    EXPECT_FALSE(home->isScheduled("guestCountDown"));
}

TEST_F(HomeGuestTest, OnlyOneGuestStandsOnTheSquareAndOnlyForARealClass) {
    Common* home = enter(SceneId::Home);
    // Values below and above the classes 1 to 10; each must leave the square empty.
    for (int invalid : {0, -3, 11}) {
        home->addGuest(invalid);
        EXPECT_EQ(guestSprites(home), 0) << invalid;
    }
    home->addGuest(4);
    home->addGuest(5);  // a restore on top of a guest already shown
    // The later guest takes the place of the earlier one: one sprite remains, and it shows class
    // 5, not 4.
    EXPECT_EQ(guestSprites(home), 1);
    EXPECT_EQ(guestOn(home)->getSpriteFrameName(), "stage_chara_05.png");

    Common* shop = enter(SceneId::Shop);
    // There is no result to compare. The test passes when both calls return on a layer that has no
    // square.
    shop->addGuest(3);
    shop->hideGuest();  // no square outside the home scene
}

TEST_F(HomeGuestTest, TheHomeSceneShowsTheGuestStillVisitingWhenItIsBuilt) {
    store().setBoolForKey("guest_now", true);
    store().setIntegerForKey("raid_count", 4);
    // The visiting class is saved under a key made from the raid count, so the 4 here has to equal
    // raid_count. The 7 stored there picks stage_chara_07.png.
    store().setIntegerForKey(SavedKeys::guestClassItem(4).c_str(), 7);
    store().flush();
    Common* home = enter(SceneId::Home);
    ASSERT_NE(guestOn(home), nullptr);
    EXPECT_EQ(guestOn(home)->getSpriteFrameName(), "stage_chara_07.png");
    EXPECT_TRUE(home->isScheduled("guestGoHomeCountDown"));
}
