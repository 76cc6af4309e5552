// The two scene changes to the home scene, the two hooks that change
// nothing, and the layer as an edit box's delegate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OtherOpsFixture.h"
#include "app/PlayScene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/EditBox.h"
#include "scenes/MainScene.h"

namespace {

using engine::Director;

// Each test calls the shared `layer` directly, then moves game time forward with `game.advance` so
// that a fade can finish. Results are read from the `Director` and `GameManager` singletons, the
// store and the captured log.
class OtherOperationsTest : public OtherOpsTest {
protected:
    // Gives null for a missing or empty scene, so a `dynamic_cast` on the result fails the
    // expectation instead of crashing.
    static engine::Node* runningLayer() {
        engine::Scene* scene = Director::getInstance()->getRunningScene();
        return scene == nullptr || scene->getChildren().empty() ? nullptr : scene->getChildren().front();
    }
};

TEST_F(OtherOperationsTest, ReplaceTopFadesThroughBlackToANewHomeScene) {
    layer->replaceTop(0.5f);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
    // 0.4 s falls inside the 0.5 s fade; the next 0.2 s brings the total to 0.6 s, past its end.
    game.advance(0.4);
    EXPECT_TRUE(Director::getInstance()->isTransitioning());
    game.advance(0.2);
    EXPECT_FALSE(Director::getInstance()->isTransitioning());
    EXPECT_NE(dynamic_cast<MainScene*>(runningLayer()), nullptr);
}

TEST_F(OtherOperationsTest, ReplaceDtSceneFadesToTheGivenSceneUnderTheHomeId) {
    // Starts from an id other than Home, so the check below proves that `replaceDtScene` wrote it,
    // although the scene passed in is a `PlayScene`.
    GameManager::getInstance()->sceneId = SceneId::Record;
    engine::Scene* next = PlayScene::createScene();
    // Taken before the scene is handed over, to show later that this same layer runs and not a
    // rebuilt one.
    engine::Node* nextLayer = next->getChildren().front();
    layer->replaceDtScene(next, 0.5f);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
    game.advance(0.6);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_EQ(runningLayer(), nextLayer);
}

TEST_F(OtherOperationsTest, ReplaceDtSceneWithoutASceneKeepsTheRunningOne) {
    engine::Scene* running = Director::getInstance()->getRunningScene();
    layer->replaceDtScene(nullptr, 0.5f);
    game.advance(0.6);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), running);
    // With a null scene the id must stay as it was too, or it would name a scene that is not
    // running.
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Shop);
    EXPECT_EQ(logged("Common::replaceDtScene: no scene").size(), 1u);
}

TEST_F(OtherOperationsTest, TheTwoPreparationHooksChangeNothing) {
    const size_t children = layer->getChildrenCount();
    const std::string count = game.store().getStringForKey("current_count", "");
    const int sceneId = GameManager::getInstance()->sceneId;
    for (int n : {0, 1, 5}) {
        layer->initUserGameData(n);
        layer->resoucePreload(n);
    }
    EXPECT_EQ(layer->getChildrenCount(), children);
    EXPECT_EQ(game.store().getStringForKey("current_count", ""), count);
    EXPECT_EQ(GameManager::getInstance()->sceneId, sceneId);
}

TEST_F(OtherOperationsTest, AsAnEditBoxDelegateTheLayerLogsEachHookAndKeepsTheReturnedText) {
    engine::ui::EditBox* box = engine::ui::EditBox::create(engine::Size(300, 60));
    box->setText("old");
    box->setDelegate(layer);
    layer->addChild(box);

    box->openKeyboard();
    box->insertText("!");
    // Closing ends the edit with "old!" in the box but sends no return, so `editBoxText` is still
    // empty.
    box->closeKeyboard();
    EXPECT_EQ(layer->editBoxText, "") << "only the return key keeps the text";

    box->openKeyboard();
    // Removes the "!" left from the first edit, so the return key delivers "old".
    box->deleteBackward();
    box->sendReturn();
    EXPECT_EQ(layer->editBoxText, "old");
    box->setDelegate(nullptr);

    std::vector<std::string> hooks;
    for (const std::string& line : log) {
        // Cuts off whatever the log puts before the hook's name.
        if (line.find("editBox") != std::string::npos)
            hooks.push_back(line.substr(line.find("editBox")));
    }
    // Comparing the whole list also fixes the order, with DidEnd before Return, and rules out
    // extra calls.
    EXPECT_EQ(hooks, (std::vector<std::string>{"editBoxEditingDidBegin:old", "editBoxTextChanged:old!",
                                               "editBoxEditingDidEnd:old!", "editBoxEditingDidBegin:old!",
                                               "editBoxTextChanged:old", "editBoxEditingDidEnd:old",
                                               "editBoxReturn:old"}));
}

}  // namespace
