#pragma once
// A launched game with the class scene built on the saved state a test writes
// first, as the class tab builds it. The scene records the stories, memo
// dialogs and picture books it asks for; a test may hand it a picture book.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "scenes/ClassScene.h"

class RecordingClassScene : public ClassScene {
public:
    void startScenario(int id) override {
        scenarios.push_back(id);
        ClassScene::startScenario(id);
    }
    void openMemoDialog(int n) override { memos.push_back(n); }
    engine::Scene* createPictureBookScene(int storyButton) override {
        books.push_back(storyButton);
        sceneIdAtBook = GameManager::getInstance()->sceneId;
        returnSceneIdAtBook = GameManager::getInstance()->storyReturnSceneId;
        if (!provideBook) {
            return nullptr;
        }
        book = Common::createScene();
        return book;
    }

    std::vector<int> scenarios;
    std::vector<int> memos;
    std::vector<int> books;
    int sceneIdAtBook = -1;
    int returnSceneIdAtBook = -1;
    bool provideBook = false;
    engine::Scene* book = nullptr;
};

class ClassSceneTest : public GameTest {
protected:
    void SetUp() override { launchGame(); }

    // Builds the class scene and runs it until its entry has finished.
    RecordingClassScene* enterClassScene(bool provideBook = false) {
        return enterLayer<RecordingClassScene>(
            SceneId::Class, 1.0 / 60,
            [provideBook](RecordingClassScene* layer) { layer->provideBook = provideBook; });
    }

    // Scrolls the grid button into the middle of the view and taps it.
    void tapGridButton(ClassScene* scene, engine::ui::Widget* grid, int index) {
        engine::ui::Button* button = ClassScene::gridButton(grid, index);
        ASSERT_NE(button, nullptr);
        const float innerY = grid->getPositionY() - grid->getContentSize().height + button->getPositionY() -
                             button->getContentSize().height * 0.5f;
        const float viewHeight = scene->scrollView->getContentSize().height;
        const float lowest = viewHeight - ClassScene::CLASS_INNER_HEIGHT;
        scene->scrollView->setInnerContainerPosition(
            engine::Vec2(0, std::clamp(viewHeight * 0.5f - innerY, lowest, 0.0f)));
        game.tap(grid->getName() + "/" + indexedName("btnItem%02d", index));
    }

    void setTaps(int taps) { setText("tap_count", std::to_string(taps)); }
    void setLevel(int level) { setInt("fecundity_level", level); }
    void setCount(const std::string& count) { setText("current_count", count); }
    static void setGameMoney(int amount) {
        ItemCountStore::getInstance();
        ItemCountStore::setItemCount(SavedKeys::GAME_MONEY_CATEGORY, amount);
    }
    static int gameMoney() { return ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY); }

    // The grid icon the scene added to an opened button, or the base button's "?".
    static engine::Sprite* buttonIcon(engine::ui::Button* button) {
        for (engine::Node* child : button->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite != nullptr && sprite->getSpriteFrameName() != "lock_batch.png") {
                return sprite;
            }
        }
        return nullptr;
    }
    static bool hasLockBadge(engine::ui::Button* button) {
        for (engine::Node* child : button->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite != nullptr && sprite->getSpriteFrameName() == "lock_batch.png") {
                return true;
            }
        }
        return false;
    }
};
