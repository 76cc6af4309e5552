// The tab handlers: when a tab switches scene, when it scrolls its own scene
// back to the top, and when it does nothing; and the scroll-to-top button.

#include <gtest/gtest.h>

#include "TabBarFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"

// Taps bar buttons by name and compares the layer running a frame later with the one tapped:
// another layer means the scene was switched, the same one means it stayed. What decides the
// outcome is prepared before the tap: the saved "tutorial_end" flag before the scene is entered,
// and the pending scenario, a child with the story tag or a scroll view on the entered layer. The
// number of times effect 21 played tells a switch from a tap that stayed in its scene.
class TabSwitchTest : public TabBarTest {
protected:
    // The flag is saved before a test enters its scene, since a bar built without it has its tabs
    // disabled and presses would have no effect.
    void SetUp() override {
        TabBarTest::SetUp();
        setBool("tutorial_end", true);
    }

    // Taps a tab; the layer of the scene running one frame later.
    Common* press(int tab) {
        // A true result does not mean that the tab reacted: a disabled tab is tapped this way too,
        // and the scene then stays.
        EXPECT_TRUE(game.tap(TAB_BUTTONS[tab]));
        game.advance(1.0 / 60);
        return runningLayer();
    }

    // A tall scroll view shown at its bottom; returns its top position.
    engine::Vec2 scrolledDown(Common* layer) {
        engine::ui::ScrollView* view = engine::ui::ScrollView::create();
        view->setContentSize(engine::Size(640, 800));
        // The content is 2200 taller than the view, so the top and bottom positions are clearly
        // apart.
        view->setInnerContainerSize(engine::Size(640, 3000));
        view->setPosition(engine::Vec2(0, 100));
        layer->addChild(view, Z_CONTENT);
        // Adding the view as a child is not enough; the tab handlers and the scroll button act on
        // the layer's scrollView.
        layer->scrollView = view;
        view->jumpToTop();
        const engine::Vec2 top = view->getInnerContainerPosition();
        view->jumpToBottom();
        // If both positions were equal, the later checks for "moved" or "not moved" would prove
        // nothing.
        EXPECT_NE(view->getInnerContainerPosition(), top);
        return top;
    }
};

TEST_F(TabSwitchTest, EveryTabIsDisabledUntilTheTutorialEnds) {
    for (bool ended : {false, true}) {
        setBool("tutorial_end", ended);
        for (int scene = SceneId::Home; scene <= SceneId::Record; ++scene) {
            SCOPED_TRACE(std::to_string(scene) + (ended ? " after" : " before"));
            Common* layer = enter(scene);
            for (int tab = SceneId::Home; tab <= SceneId::Record; ++tab)
                EXPECT_EQ(layer->tabButton(tab)->isEnabled(), ended) << TAB_BUTTONS[tab];
        }
    }
    setBool("tutorial_end", false);
    Common* layer = enter(SceneId::Home);
    // The press on the disabled tab leaves the same layer running.
    EXPECT_EQ(press(SceneId::Shop), layer);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
}

TEST_F(TabSwitchTest, ATabOfAnotherSceneReplacesTheScene) {
    // The five routes form one round, so each tab is left once and entered once.
    const int routes[][2] = {{SceneId::Home, SceneId::Shop},
                             {SceneId::Shop, SceneId::Class},
                             {SceneId::Class, SceneId::Record},
                             {SceneId::Record, SceneId::Flower},
                             {SceneId::Flower, SceneId::Home}};
    for (const auto& route : routes) {
        SCOPED_TRACE(std::to_string(route[0]) + " -> " + std::to_string(route[1]));
        Common* layer = enter(route[0]);
        // The reference keeps the button alive after its scene has been replaced, so that its
        // state can still be read below.
        engine::RefPtr<engine::ui::Button> pressed = layer->tabButton(route[1]);
        engine::AudioEngine::clearRecord();
        Common* next = press(route[1]);
        EXPECT_EQ(effectPlays(21), 1);
        // The pressed button of the old bar is disabled, while the same tab in the new bar is
        // enabled.
        EXPECT_FALSE(pressed->isEnabled());
        EXPECT_EQ(GameManager::getInstance()->sceneId, route[1]);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, layer);
        ASSERT_NE(next->footer, nullptr);
        EXPECT_TRUE(next->tabButton(route[1])->isEnabled());
    }
}

TEST_F(TabSwitchTest, AWaitingScenarioLeavesOnlyHomeOpen) {
    for (int tab : {SceneId::Flower, SceneId::Class, SceneId::Record}) {
        SCOPED_TRACE(tab);
        Common* layer = enter(SceneId::Shop);
        // The pending id belongs to the layer, so it is set again after each new entry.
        layer->pendingScenarioId = ScenarioId::ClassStory1;
        engine::AudioEngine::clearRecord();
        ASSERT_EQ(press(tab), layer);
        EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Shop);
        // The handler ignores the press but leaves the tab enabled, so it can work again later.
        EXPECT_TRUE(layer->tabButton(tab)->isEnabled());
        EXPECT_EQ(effectPlays(21), 0);
    }
    Common* layer = enter(SceneId::Shop);
    layer->pendingScenarioId = ScenarioId::ClassStory1;
    // Home is the exception: the same waiting scenario does not hold back its tab.
    EXPECT_NE(press(SceneId::Home), layer);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
}

TEST_F(TabSwitchTest, NoTabReactsWhileAStoryPlays) {
    for (int tab = SceneId::Home; tab <= SceneId::Record; ++tab) {
        // Each tab is pressed in its own scene, where it would scroll, and in another one, where
        // it would switch. Record serves as the other scene, and Home does so for Record itself.
        for (int scene : {tab, tab == SceneId::Record ? int{SceneId::Home} : int{SceneId::Record}}) {
            SCOPED_TRACE(std::to_string(tab) + " in " + std::to_string(scene));
            Common* layer = enter(scene);
            const engine::Vec2 top = scrolledDown(layer);
            // The story layer sits below the bar here, so the tab can still be touched.
            layer->addChild(engine::Node::create(), Z_CONTENT, TAG_STORY_LAYER);
            engine::AudioEngine::clearRecord();
            ASSERT_EQ(press(tab), layer);
            EXPECT_EQ(GameManager::getInstance()->sceneId, scene);
            // Still away from the top, so the tab of the current scene did not scroll either.
            EXPECT_NE(layer->scrollView->getInnerContainerPosition(), top);
            EXPECT_EQ(effectPlays(21), 0);
        }
    }
}

TEST_F(TabSwitchTest, TheCurrentTabJumpsBackToTheTopExceptTheFlower) {
    for (int tab = SceneId::Home; tab <= SceneId::Record; ++tab) {
        SCOPED_TRACE(tab);
        Common* layer = enter(tab);
        const engine::Vec2 top = scrolledDown(layer);
        const engine::Vec2 bottom = layer->scrollView->getInnerContainerPosition();
        engine::AudioEngine::clearRecord();
        // Tapped directly and not through press, which would run a frame before the position is
        // read.
        EXPECT_TRUE(game.tap(TAB_BUTTONS[tab]));
        EXPECT_EQ(layer->scrollView->getInnerContainerPosition(), tab == SceneId::Flower ? bottom : top)
            << "at once, with no scrolling";
        game.advance(1.0 / 60);
        ASSERT_EQ(runningLayer(), layer);
        EXPECT_TRUE(layer->tabButton(tab)->isEnabled());
        EXPECT_EQ(effectPlays(21), 0);
    }
}

TEST_F(TabSwitchTest, TheScrollToTopButtonScrollsSmoothly) {
    for (int tab = SceneId::Home; tab <= SceneId::Record; ++tab) {
        SCOPED_TRACE(tab);
        Common* layer = enter(tab);
        engine::ui::Widget* button = engine::ui::Helper::seekWidgetByName(layer->footer, "btnScrollTop");
        // The bars of these two scenes are built without the button.
        if (tab == SceneId::Flower || tab == SceneId::Record) {
            EXPECT_EQ(button, nullptr);
            continue;
        }
        ASSERT_NE(button, nullptr);
        // The visible arrow is the parent sprite; the button inside it only takes the touches.
        auto* up = dynamic_cast<engine::Sprite*>(button->getParent());
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->getSpriteFrameName(), "up.png");
        EXPECT_FALSE(up->isPlaceholder());
        EXPECT_EQ(up->getParent(), layer->footer);
        EXPECT_EQ(up->getPosition(), engine::Vec2(5, layer->footer->getContentSize().height + 5));
        EXPECT_EQ(up->getDisplayedOpacity(), 255);
        // The button is fully transparent, yet the tap below still reaches it. The arrow keeps its
        // full opacity.
        EXPECT_EQ(button->getOpacity(), 0);
        EXPECT_FALSE(button->isCascadeOpacityEnabled());
        // The button is stretched by its scale, not by its content size, to cover exactly the
        // arrow picture.
        EXPECT_FLOAT_EQ(button->getContentSize().width * button->getScaleX(), up->getContentSize().width);
        EXPECT_FLOAT_EQ(button->getContentSize().height * button->getScaleY(), up->getContentSize().height);

        const engine::Vec2 top = scrolledDown(layer);
        const engine::Vec2 bottom = layer->scrollView->getInnerContainerPosition();
        EXPECT_TRUE(game.tap("btnScrollTop"));
        // After 0.15 s the view must be between both ends, which rules out a jump; at 0.35 s it
        // has arrived.
        game.advance(0.15);
        const engine::Vec2 halfway = layer->scrollView->getInnerContainerPosition();
        EXPECT_NE(halfway, bottom);
        EXPECT_NE(halfway, top);
        game.advance(0.2);
        EXPECT_EQ(layer->scrollView->getInnerContainerPosition(), top);
    }
}

TEST_F(TabSwitchTest, AScrollToTopWithoutAScrollViewDoesNothing) {
    Common* layer = enter(SceneId::Home);
    // Makes sure the scene brings no scroll view of its own, so that both taps below really meet a
    // null one.
    ASSERT_EQ(layer->scrollView, nullptr);
    EXPECT_TRUE(game.tap("btnScrollTop"));
    EXPECT_TRUE(game.tap("btnHome"));
    // Leaves time for a delayed scroll or scene change to show up before the layer is compared.
    game.advance(0.5);
    EXPECT_EQ(runningLayer(), layer);
}
