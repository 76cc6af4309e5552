/*
 * Checks that the registry builds the right scene for an id, what it falls back to for an unknown
 * one, and what it does with nothing registered. The launch fills the registry's table, so each
 * test starts from a launched game. A scene is recognised by the type of its first child. The last
 * test goes the player's way instead, through a tap on the tab bar.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "GameTest.h"
#include "LogCapture.h"
#include "app/PlayScene.h"
#include "core/SceneRegistry.h"
#include "scenes/ClassScene.h"
#include "scenes/FlowerScene.h"
#include "scenes/MainScene.h"
#include "scenes/RecordScene.h"
#include "scenes/ShopScene.h"
#include "story/Epilogue.h"
#include "story/Prologue.h"
#include "story/Recollection.h"

namespace {

class SceneRegistryTest : public GameTest {
protected:
    void SetUp() override { launchGame(); }

    // The order of the conditions matters: front() may be called only once the scene exists and
    // has a child. The cast also accepts a type derived from Layer.
    template <typename Layer>
    static bool makesLayerOf(int id) {
        engine::Scene* scene = SceneRegistry::create(id);
        return scene != nullptr && !scene->getChildren().empty() &&
               dynamic_cast<Layer*>(scene->getChildren().front()) != nullptr;
    }
};

TEST_F(SceneRegistryTest, TheLaunchRegistersEverySceneOfTheGame) {
    GameManager::getInstance()->sceneId = SceneId::Home;
    EXPECT_TRUE(makesLayerOf<MainScene>(SceneId::Home));
    GameManager::getInstance()->sceneId = SceneId::Flower;
    EXPECT_TRUE(makesLayerOf<FlowerScene>(SceneId::Flower));
    GameManager::getInstance()->sceneId = SceneId::Class;
    EXPECT_TRUE(makesLayerOf<ClassScene>(SceneId::Class));
    GameManager::getInstance()->sceneId = SceneId::Shop;
    EXPECT_TRUE(makesLayerOf<ShopScene>(SceneId::Shop));
    GameManager::getInstance()->sceneId = SceneId::Record;
    EXPECT_TRUE(makesLayerOf<RecordScene>(SceneId::Record));
    // The three books share one scene id; the Book value passed to create tells them apart.
    GameManager::getInstance()->sceneId = SceneId::Story;
    EXPECT_TRUE(makesLayerOf<Prologue>(SceneRegistry::Book::Prologue));
    EXPECT_TRUE(makesLayerOf<Recollection>(SceneRegistry::Book::Recollection));
    EXPECT_TRUE(makesLayerOf<Epilogue>(SceneRegistry::Book::Epilogue));
}

TEST_F(SceneRegistryTest, AnIdWithoutASceneGetsThePlainPlayScene) {
    GameManager::getInstance()->sceneId = SceneId::Launch;
    EXPECT_TRUE(makesLayerOf<PlayScene>(SceneId::Launch));
    EXPECT_TRUE(makesLayerOf<PlayScene>(SceneId::Story)) << "a story id names no scene of its own";
    EXPECT_TRUE(makesLayerOf<PlayScene>(77));
}

TEST_F(SceneRegistryTest, AnEmptyTableGivesAnEmptySceneAndSaysSo) {
    // Clearing takes the fallback away as well. Even then create returns a scene, without
    // children, and never null.
    SceneRegistry::clear();
    test_common::LogCapture errors;
    engine::Scene* scene = SceneRegistry::create(SceneId::Home);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_TRUE(errors.anyContains("no fallback scene"));
    // The next launch fills the table again.
    game.restart();
    GameManager::getInstance()->sceneId = SceneId::Home;
    EXPECT_TRUE(makesLayerOf<MainScene>(SceneId::Home));
}

TEST_F(SceneRegistryTest, TheTabBarMakesTheTabsSceneThroughTheRegistry) {
    enterPlayScene(SceneId::Shop);
    // Gives the scene time to come up before the button is looked for, and the second wait below
    // lets the change of scene finish.
    game.advance(1.0);
    ASSERT_TRUE(game.tap("btnRecord"));
    game.advance(1.0);
    EXPECT_NE(runningLayer<RecordScene>(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Record);
}

}  // namespace
