#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/events/NotificationCenter.h"
#include "story/StoryPlayer.h"

// The whole tutorial from a fresh launch, page by page, on the real home
// scene: the stories play line by line, the first guest is tapped, and the
// end introduces the wheel, whose help and wheel the player closes.
class TutorialFlowTest : public ::testing::Test {
protected:
    void TearDown() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    MainScene* runningHome() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr || scene->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<MainScene*>(scene->getChildren().front());
    }
    engine::Node* page(MainScene* home) { return home->getChildByName(TUTORIAL_DIALOG_NAME); }
    void pressOk() {
        ASSERT_TRUE(game.tap("btnOk"));
        game.advance(0.2);
    }
    // Taps every line of the story on the running home scene once it is
    // typed out, until the story is over or its end has changed the scene.
    void playStory() {
        MainScene* playing = runningHome();
        for (int line = 0;
             line < 20 && playing != nullptr && playing->getChildByTag(TAG_STORY_LAYER) != nullptr; ++line) {
            game.advance(8.0);
            ASSERT_TRUE(game.tap("btnTap"));
            game.advance(0.1);
            if (runningHome() != playing) {
                return;
            }
        }
    }
    void setText(const char* key, const char* value) {
        game.store().setStringForKey(key, value);
        game.store().flush();
    }

    GameHarness game;
};

TEST_F(TutorialFlowTest, FromAFreshLaunchToTheEnd) {
    game.launch();
    game.store().setBoolForKey("show_prologue", true);
    game.store().flush();
    int endNotices = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        this, [&endNotices](engine::Ref*) { ++endNotices; }, "tutorial_end");
    game.advance(5.7);
    MainScene* home = runningHome();
    ASSERT_NE(home, nullptr);
    GameManager* manager = GameManager::getInstance();
    ASSERT_EQ(manager->tutorialStep, TutorialStep::Start);
    ASSERT_FALSE(home->classTabButton->isEnabled());

    // The opening talk plays over the new home scene; its end gives the
    // counts, then page 1.
    for (int line = 0; line < 20 && home->getChildByTag(TAG_STORY_LAYER) != nullptr; ++line) {
        game.advance(5.0);
        ASSERT_TRUE(game.tap("btnTap"));
    }
    ASSERT_EQ(home->getChildByTag(TAG_STORY_LAYER), nullptr);
    ASSERT_EQ(game.saved("current_count").value_or(""), "150");
    game.advance(1.0);
    pressOk();
    ASSERT_NE(home->square->getChildByTag(TAG_ARROW), nullptr);
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW)->getPosition(), engine::Vec2(586, -5));

    // Class 1 released; closing its profile opens page 2.
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    game.advance(1.0);
    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr);
    game.advance(2.5);
    game.touch(320, 600);
    game.advance(1.0);
    ASSERT_NE(page(home), nullptr);
    EXPECT_EQ(home->tutorialPage, 2);
    pressOk();
    EXPECT_EQ(manager->tutorialStep, TutorialStep::Tap);

    // Fifteen taps send the arrow to the level-up button.
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(game.tap("tapButton"));
    }
    EXPECT_EQ(manager->tutorialStep, TutorialStep::AddMembers);
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW)->getRotation(), 180);

    // Nine members: the classes dialog closes and page 3 opens.
    setText("current_count", "100000");
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    game.advance(1.0);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(game.tap("btnAdd"));
    }
    game.advance(1.0);
    EXPECT_EQ(manager->tutorialStep, TutorialStep::GuestVisit);
    ASSERT_NE(page(home), nullptr);
    EXPECT_EQ(home->tutorialPage, 3);
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr);

    pressOk();
    EXPECT_EQ(home->tutorialPage, 4);
    pressOk();
    EXPECT_EQ(page(home), nullptr);
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW)->getPosition(), engine::Vec2(500, 390));

    // The tap on the first guest: page 5, under the picture dialog of class 1.
    ASSERT_TRUE(game.tap("btnHomeGuest"));
    game.advance(1.0);
    EXPECT_EQ(home->tutorialPage, 5);
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr);
    ASSERT_TRUE(game.tap("dialogPicture/imgDialog/btnClose"));
    game.advance(0.5);
    pressOk();
    EXPECT_EQ(page(home), nullptr);
    ASSERT_EQ(home->storyPlayer().scenarioId, ScenarioId::TutorialStory);
    playStory();
    EXPECT_EQ(manager->tutorialStep, TutorialStep::StoryDone);

    // Its end rebuilds the home scene, whose entry plays class 1's story;
    // that story's end opens page 6.
    game.advance(3.0);
    home = runningHome();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->storyPlayer().scenarioId, ScenarioId::ClassStory1);
    playStory();
    game.advance(1.0);
    ASSERT_NE(page(home), nullptr);
    EXPECT_EQ(home->tutorialPage, 6);
    setText("current_count", "123.400000");
    setText("total_count", "9000.900000");
    ASSERT_TRUE(game.tap("btnOk"));
    EXPECT_EQ(game.saved("current_count"), "423");
    EXPECT_EQ(game.saved("total_count"), "9300");
    game.advance(0.2);
    EXPECT_EQ(page(home), nullptr);
    EXPECT_TRUE(game.store().getBoolForKey("tutorial_end", false));
    EXPECT_EQ(manager->tutorialStep, TutorialStep::Start);
    EXPECT_EQ(endNotices, 1);
    for (engine::ui::Button* tab : {home->homeTabButton, home->flowerTabButton, home->classTabButton,
                                    home->shopTabButton, home->recordTabButton}) {
        EXPECT_TRUE(tab->isEnabled());
    }

    // The wheel's help, and the wheel its close opens, come first.
    ASSERT_NE(home->square->getChildByTag(TAG_ARROW), nullptr);
    closeWheelIntroduction(game);

    // The tabs now switch scenes.
    ASSERT_TRUE(game.tap("btnChara"));
    game.advance(0.5);
    EXPECT_EQ(manager->sceneId, SceneId::Class);
}
