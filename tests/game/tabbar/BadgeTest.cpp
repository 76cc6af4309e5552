// The bar and its badges: saved flags shown on the tab buttons, cleared by
// entering the tab.

#include <gtest/gtest.h>

#include "TabBarFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Helper.h"

namespace {

// Checks that the saved flags and the sprites on the tab buttons agree while badges are added,
// hidden and rebuilt. addBatch saves a tab's flag and puts a sprite on its button if the scene has
// a bar, and hideBatch undoes both. A new scene builds its badges from the flags alone, after
// clearing the flag of its own tab, so flags have to be set before the scene is entered. The
// expected look is compared with each child of a button.
struct BadgeLook {
    const char* frame;
    engine::Vec2 anchor;
};

BadgeLook expectedLook(int tab) {
    return tab == SceneId::Flower ? BadgeLook{"batch_02.png", {0.8f, 0.7f}}
                                  : BadgeLook{"batch_01.png", {1.0f, 0.8f}};
}

// The tab must be 1 to 5, as it indexes TAB_BUTTONS. Each child of the button has to be a badge
// sprite, so any other child fails the check. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void expectBadges(Common* layer, int tab, size_t count) {
    SCOPED_TRACE(TAB_BUTTONS[tab]);
    engine::ui::Button* button = layer->tabButton(tab);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->getChildrenCount(), count);
    const BadgeLook look = expectedLook(tab);
    const engine::Size size = button->getContentSize();
    for (engine::Node* child : button->getChildren()) {
        auto* badge = dynamic_cast<engine::Sprite*>(child);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getSpriteFrameName(), look.frame);
        EXPECT_FALSE(badge->isPlaceholder());
        EXPECT_EQ(badge->getAnchorPoint(), look.anchor);
        // The anchor point lies on the button's top right corner. With {1.0, 0.8} the badge ends
        // at the right edge and a fifth of its height stands above the button; with {0.8, 0.7} a
        // fifth of its width also sticks out to the right.
        EXPECT_EQ(badge->getPosition(), engine::Vec2(size.width, size.height));
    }
}

}  // namespace

TEST_F(TabBarTest, TheBarSitsOnTheBottomEdgeWithFiveNamedTabs) {
    Common* layer = enter(SceneId::Home);
    ASSERT_NE(layer->footer, nullptr);
    EXPECT_EQ(layer->getChildByTag(TAG_FOOTER), static_cast<engine::Node*>(layer->footer));
    EXPECT_EQ(layer->footer->getLocalZOrder(), Z_BAR);
    EXPECT_EQ(layer->footer->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(layer->footer->getPositionY(), 0);
    // The empty first entry lets the array be indexed by scene id, which starts at 1 for Home.
    engine::ui::Button* members[] = {nullptr,
                                     layer->homeTabButton,
                                     layer->flowerTabButton,
                                     layer->classTabButton,
                                     layer->shopTabButton,
                                     layer->recordTabButton};
    for (int tab = SceneId::Home; tab <= SceneId::Record; ++tab) {
        ASSERT_NE(members[tab], nullptr) << TAB_BUTTONS[tab];
        EXPECT_EQ(members[tab]->getName(), TAB_BUTTONS[tab]);
        EXPECT_EQ(members[tab]->getParent()->getName(), "layoutFooter");
        EXPECT_EQ(layer->tabButton(tab), members[tab]);
    }
    // 0 and 6 lie just outside the tabs 1 to 5 and must give null, not a neighbouring button.
    EXPECT_EQ(layer->tabButton(0), nullptr);
    EXPECT_EQ(layer->tabButton(6), nullptr);
}

TEST_F(TabBarTest, EnteringATabClearsItsOwnBadgeAndShowsTheOthers) {
    for (int scene = SceneId::Home; scene <= SceneId::Record; ++scene) {
        SCOPED_TRACE(scene);
        // All flags are set again in each round, because entering the previous scene cleared one
        // of them.
        for (int tab = SceneId::Home; tab <= SceneId::Record; ++tab)
            setBool(BADGE_KEYS[tab], true);
        Common* layer = enter(scene);
        for (int tab = SceneId::Home; tab <= SceneId::Record; ++tab) {
            EXPECT_EQ(flag(BADGE_KEYS[tab]), tab != scene) << BADGE_KEYS[tab];
            expectBadges(layer, tab, tab == scene ? 0 : 1);
        }
    }
}

TEST_F(TabBarTest, TheFreshBadgeOnHomePlaysItsEffectAndItsRebuildDoesNot) {
    Common* layer = enter(SceneId::Shop);
    engine::AudioEngine::clearRecord();
    layer->addBatch(SceneId::Home);
    EXPECT_EQ(effectPlays(28), 1);
    EXPECT_TRUE(flag("tab_batch_home"));
    expectBadges(layer, SceneId::Home, 1);

    // The record is not cleared before this scene is entered, so a count still at 1 shows that
    // rebuilding the badge from its flag is silent.
    layer = enter(SceneId::Class);
    expectBadges(layer, SceneId::Home, 1);
    EXPECT_EQ(effectPlays(28), 1);
}

TEST_F(TabBarTest, OnlyTheHomeBadgePlaysAnEffect) {
    Common* layer = enter(SceneId::Home);
    engine::AudioEngine::clearRecord();
    for (int tab = SceneId::Flower; tab <= SceneId::Record; ++tab) {
        layer->addBatch(tab);
        EXPECT_TRUE(flag(BADGE_KEYS[tab]));
        expectBadges(layer, tab, 1);
    }
    // The whole record must be empty, so music or a stopped sound would fail here too.
    EXPECT_TRUE(engine::AudioEngine::getRecord().empty());
}

TEST_F(TabBarTest, TwoBadgesOnOneTabBecomeOneAtTheNextScene) {
    Common* layer = enter(SceneId::Home);
    layer->addBatch(SceneId::Shop);
    layer->addBatch(SceneId::Shop);
    // addBatch adds a sprite on each call, even if one is there. The flag is a single bool and
    // cannot hold a count, so the next scene builds just one.
    expectBadges(layer, SceneId::Shop, 2);
    layer = enter(SceneId::Record);
    expectBadges(layer, SceneId::Shop, 1);
}

TEST_F(TabBarTest, AnUnknownBadgeTypeAddsNothing) {
    Common* layer = enter(SceneId::Home);
    engine::AudioEngine::clearRecord();
    // Covers both neighbours of the range 1 to 5, a negative value and a distant one, for adding
    // as well as for hiding.
    for (int type : {0, 6, -1, 99}) {
        layer->addBatch(type);
        layer->hideBatch(type);
    }
    for (int tab = SceneId::Home; tab <= SceneId::Record; ++tab) {
        EXPECT_FALSE(flag(BADGE_KEYS[tab]));
        expectBadges(layer, tab, 0);
    }
    EXPECT_EQ(effectPlays(28), 0);
}

TEST_F(TabBarTest, HidingABadgeClearsItsFlagAndItsSprites) {
    Common* layer = enter(SceneId::Home);
    layer->addBatch(SceneId::Class);
    layer->addBatch(SceneId::Class);
    layer->addBatch(SceneId::Shop);
    // One call removes both Class sprites; the Shop badge is there to show that other tabs are
    // left alone.
    layer->hideBatch(SceneId::Class);
    EXPECT_FALSE(flag("tab_batch_class"));
    expectBadges(layer, SceneId::Class, 0);
    EXPECT_TRUE(flag("tab_batch_shop"));
    expectBadges(layer, SceneId::Shop, 1);
}

TEST_F(TabBarTest, ABadgeRaisedWhereNoBarIsWaitsForTheNextBar) {
    Common* story = enter(SceneId::Story);
    EXPECT_EQ(story->footer, nullptr);
    // With no button to put a sprite on, the saved flag is all that carries the badge to the next
    // scene.
    story->addBatch(SceneId::Flower);
    EXPECT_TRUE(flag("tab_batch_flower"));
    Common* layer = enter(SceneId::Home);
    expectBadges(layer, SceneId::Flower, 1);
}

TEST_F(TabBarTest, BadgeFlagsAreSavedAtOnce) {
    Common* layer = enter(SceneId::Home);
    layer->addBatch(SceneId::Shop);
    layer->addBatch(SceneId::Record);
    layer->hideBatch(SceneId::Record);
    game.restart();  // a process that ends now keeps only what was flushed
    EXPECT_TRUE(game.store().getBoolForKey("tab_batch_shop", false));
    // The default is the opposite of the expected value, so a key that was never written would
    // fail the check. The same holds for the shop flag above.
    EXPECT_FALSE(game.store().getBoolForKey("tab_batch_record", true));
}
