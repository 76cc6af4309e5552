#pragma once
// A launched game whose running scene a test replaces with a picture book,
// built as its callers build it: sceneId Story and storyReturnSceneId written
// first, shown through a one-second fade.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameTest.h"
#include "core/GameManager.h"
#include "core/SceneRegistry.h"
#include "engine/audio/AudioEngine.h"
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

class PictureBookTest : public GameTest {
protected:
    // A point on the page away from the skip button.
    static constexpr float PAGE_X = 320;
    static constexpr float PAGE_Y = 300;

    void SetUp() override {
        launchGame();
        // Past the boot scenes' own timers, which would replace the scene.
        store().setBoolForKey("show_prologue", false);
        // The Epilogue comes after the flower has bloomed, long after its tutorial.
        store().setBoolForKey("flower_tutorial_end", true);
        store().flush();
    }

    static engine::Scene* createBook(Book book) {
        switch (book) {
            case Book::Prologue:
                return SceneRegistry::create(SceneRegistry::Book::Prologue);
            case Book::Epilogue:
                return SceneRegistry::create(SceneRegistry::Book::Epilogue);
            case Book::Recollection:
                return SceneRegistry::create(SceneRegistry::Book::Recollection);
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

    // Text pictures of the page that are shown now.
    static int shownTexts(const PictureBook* book, int page) {
        int shown = 0;
        for (int n = 0; engine::ui::Widget* text = book->pageText(page, n); ++n) {
            shown += text->isVisible() ? 1 : 0;
        }
        return shown;
    }
};
