// The story replay grid (the Prologue, the ten class stories, the ending and
// the Epilogue, each once seen) and the memo grid (a class's notes once the
// class is released, or every class after the first reincarnation). Both are
// dressed once, from the saved flags at the scene's build.

#include <string>

#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "scenes/ClassScene.h"

namespace {

constexpr float PRESSED_SCALE = 1.1f;

// The saved flag that marks story button i as seen.
std::string storySeenKey(int i) {
    if (i == ClassScene::PROLOGUE_BUTTON) {
        return SavedKeys::SHOW_PROLOGUE;
    }
    if (i == ClassScene::ENDING_BUTTON) {
        return SavedKeys::SHOW_ENDING;
    }
    if (i == ClassScene::EPILOGUE_BUTTON) {
        return SavedKeys::SHOW_EPILOGUE;
    }
    return SavedKeys::showClassScenario(i);
}

// The press look shared by both grids; true when the touch has just ended.
bool pressEnded(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            if (button != nullptr) {
                button->setScale(PRESSED_SCALE);
            }
            return false;
        case engine::ui::Widget::TouchEventType::CANCELED:
        case engine::ui::Widget::TouchEventType::ENDED:
            // A press refused while a story plays does not leave the button enlarged.
            if (button != nullptr) {
                button->setScale(1.0f);
            }
            return type == engine::ui::Widget::TouchEventType::ENDED;
        case engine::ui::Widget::TouchEventType::MOVED:
            return false;
    }
    return false;
}

}  // namespace

void ClassScene::openGridButton(engine::ui::Button* button, const std::string& iconFrame) {
    button->setCascadeOpacityEnabled(false);
    button->removeAllChildren();
    loadButtonTexture(button, "box_on.png");
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame);
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = button->getContentSize();
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    button->addChild(icon, 0);
}

void ClassScene::setClassStoryEvent() {
    for (int i = 0; i < STORY_BUTTONS; ++i) {
        if (!keyValueStore->getBoolForKey(storySeenKey(i).c_str(), false)) {
            continue;
        }
        engine::ui::Button* button = gridButton(storyGrid, i);
        if (button == nullptr) {
            continue;
        }
        button->addTouchEventListener(
            [this, i](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onStoryButton(sender, type, i);
            });
        openGridButton(button, indexedName("chara_icon_%02d.png", i));
    }
}

void ClassScene::setClassMemoEvent() {
    const bool reincarnated = keyValueStore->getIntegerForKey(SavedKeys::REINCARNATION, 0) > 0;
    for (int i = 0; i < MEMO_BUTTONS; ++i) {
        const int n = i + 1;
        if (!reincarnated && !keyValueStore->getBoolForKey(SavedKeys::classRelease(n).c_str(), false)) {
            continue;
        }
        engine::ui::Button* button = gridButton(memoGrid, i);
        if (button == nullptr) {
            continue;
        }
        button->addTouchEventListener(
            [this, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onMemoButton(sender, type, n);
            });
        openGridButton(button, indexedName("chara_icon_%02d.png", n));
    }
}

void ClassScene::onStoryButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index) {
    if (!pressEnded(sender, type) || hasStoryLayer() || leavingForPictureBook) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    if (index == PROLOGUE_BUTTON || index == EPILOGUE_BUTTON) {
        replayPictureBook(index);
    } else if (index == ENDING_BUTTON) {
        startScenario(ScenarioId::Ending);
    } else {
        startScenario(index);
    }
}

void ClassScene::onMemoButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n) {
    if (!pressEnded(sender, type) || hasStoryLayer() || leavingForPictureBook) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    openMemoDialog(n);
}

void ClassScene::replayPictureBook(int storyButton) {
    GameManager* manager = GameManager::getInstance();
    const int returnSceneBefore = manager->storyReturnSceneId;
    manager->storyReturnSceneId = SceneId::Class;
    manager->sceneId = SceneId::Story;
    engine::Scene* book = createPictureBookScene(storyButton);
    if (book == nullptr) {
        // Nothing to go to: this scene stays current, and so must its id.
        manager->sceneId = SceneId::Class;
        manager->storyReturnSceneId = returnSceneBefore;
        engine::logWarn("ClassScene: no picture book for story button %d; staying here", storyButton);
        return;
    }
    // A second press during the fade would start a second book.
    leavingForPictureBook = true;
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(PICTURE_BOOK_FADE_SECONDS, book, engine::Color3B::BLACK));
}
