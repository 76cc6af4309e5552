#pragma once
// A launched game whose running scene a test replaces with a picture book,
// built as its callers build it: sceneId Story and storyReturnSceneId written
// first, shown through a one-second fade.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"
#include "story/Epilogue.h"
#include "story/Prologue.h"
#include "story/Recollection.h"

enum class Book { Prologue, Epilogue, Recollection };

inline const char* bookName(Book book) {
    switch (book) {
        case Book::Prologue:
            return "Prologue";
        case Book::Epilogue:
            return "Epilogue";
        case Book::Recollection:
            return "Recollection";
    }
    return "?";
}

// The layer of the scene running now.
inline engine::Node* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

class PictureBookTest : public ::testing::Test {
protected:
    // A point on the page away from the skip button.
    static constexpr float PAGE_X = 320;
    static constexpr float PAGE_Y = 300;

    void SetUp() override {
        game.launch();
        // Past the boot scenes' own timers, which would replace the scene.
        game.store().setBoolForKey("show_prologue", false);
        game.store().setBoolForKey("tutorial_end", true);
        game.store().setBoolForKey("show_opening_talk", true);
        // The Epilogue comes after the flower has bloomed, long after its tutorial.
        game.store().setBoolForKey("flower_tutorial_end", true);
        game.store().flush();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
    }

    void setBool(const char* key, bool value) {
        game.store().setBoolForKey(key, value);
        game.store().flush();
    }

    static engine::Scene* createBook(Book book) {
        switch (book) {
            case Book::Prologue:
                return Prologue::createScene();
            case Book::Epilogue:
                return Epilogue::createScene();
            case Book::Recollection:
                return Recollection::createScene();
        }
        return nullptr;
    }

    // Builds the book and runs it past its fade-in, listening for taps.
    PictureBook* enter(Book book, int returnSceneId) {
        GameManager* manager = GameManager::getInstance();
        manager->sceneId = SceneId::Story;
        manager->storyReturnSceneId = returnSceneId;
        engine::Scene* scene = createBook(book);
        auto* layer = dynamic_cast<PictureBook*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(1.0f, scene, engine::Color3B::BLACK));
        game.advance(1.1);
        EXPECT_EQ(runningLayer(), layer);
        game.advance(PictureBook::TOUCH_DELAY_SECONDS + 0.05);
        EXPECT_TRUE(layer->bookTouchListener) << bookName(book);
        return layer;
    }

    void tapPage(int times = 1) {
        for (int n = 0; n < times; ++n) {
            game.touch(PAGE_X, PAGE_Y);
            game.advance(1.0 / 60);
        }
    }

    // The scene the book faded to, once the fade is over.
    engine::Node* finishFade() {
        game.advance(1.1);
        return runningLayer();
    }

    static int effectPlays(int id) {
        const std::string file = "se" + std::to_string(id) + ".wav";
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(
            std::count_if(record.begin(), record.end(), [&](const engine::AudioCall& call) {
                return call.kind == engine::AudioCall::Kind::PlayEffect && call.path.ends_with(file);
            }));
    }

    // Text pictures of the page that are shown now.
    static int shownTexts(const PictureBook* book, int page) {
        int shown = 0;
        for (int n = 0; engine::ui::Widget* text = book->pageText(page, n); ++n) {
            shown += text->isVisible() ? 1 : 0;
        }
        return shown;
    }

    GameHarness game;
};
