#pragma once
// A launched game on the home scene while the tutorial runs, with the reads
// the tutorial tests share: the page on screen, its text and pictures, the
// arrow on the square, the effects played and the debug lines logged.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/Settings.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "scenes/MainScene.h"

// What the end of the tutorial opens on the home scene, closed as a player
// closes it: the wheel's help, then the wheel its first close opens.
inline void closeWheelIntroduction(GameHarness& game) {
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteHelp/imgDialog/btnClose"));
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRoulette/imgDialog/btnClose"));
    game.advance(0.5);
}

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousLevel_ = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        previousSink_ =
            engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
        game.launch();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
        GameManager::getInstance()->tutorialStep = TutorialStep::Start;
        GameManager::getInstance()->tutorialPurchaseCount = 0;
        setBool("tutorial_end", false);
        setBool("show_opening_talk", true);
    }
    void TearDown() override {
        engine::setLogSink(previousSink_);
        engine::setLogLevel(previousLevel_);
    }

    // Builds the home scene as the tabs do and runs its entry.
    MainScene* enterHome() {
        GameManager::getInstance()->sceneId = SceneId::Home;
        engine::Scene* scene = Common::createScene();
        auto* layer = new MainScene();
        EXPECT_TRUE(layer->init());
        layer->autorelease();
        scene->addChild(layer);
        engine::Director::getInstance()->replaceScene(scene);
        game.advance(1.0 / 60);
        engine::AudioEngine::clearRecord();
        home = layer;
        return layer;
    }

    // Opens a page and lets its pop-in settle.
    void openPage(int page) {
        home->createTutorialDialog(page);
        game.advance(1.0);
    }
    void pressOk() {
        ASSERT_TRUE(game.tap("btnOk"));
        game.advance(0.2);
    }

    engine::Node* page() const { return home->getChildByName(TUTORIAL_DIALOG_NAME); }
    int pagesOnScreen() const {
        const auto& children = home->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
            return child->getName() == TUTORIAL_DIALOG_NAME;
        }));
    }
    engine::Node* panel() const {
        engine::Node* root = page();
        return root != nullptr ? engine::ui::Helper::seekWidgetByName(root, "imgDialog") : nullptr;
    }
    // The page's text label (tagged on pages 2 to 6, the only label on page 1).
    engine::Label* pageLabel() const {
        engine::Node* p = panel();
        if (p == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : p->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                return label;
            }
        }
        return nullptr;
    }
    std::string pageText() const {
        engine::Label* label = pageLabel();
        return label != nullptr ? label->getString() : "<none>";
    }
    bool pictureVisible(int n) const {
        engine::Node* picture = engine::ui::Helper::seekWidgetByName(panel(), indexedName("img%02d", n));
        return picture != nullptr && picture->isVisible();
    }
    static std::string settingsText(int page) {
        return settingString("tutorial", indexedName("dialog_text%d", page));
    }

    engine::Node* arrow() const { return home->square->getChildByTag(TAG_ARROW); }
    int arrows() const {
        const auto& children = home->square->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
            return child->getTag() == TAG_ARROW;
        }));
    }

    engine::UserDefault& store() { return game.store(); }
    void setText(const char* key, const std::string& value) {
        store().setStringForKey(key, value);
        store().flush();
    }
    void setBool(const char* key, bool value) {
        store().setBoolForKey(key, value);
        store().flush();
    }
    std::string text(const std::string& key) { return game.saved(key).value_or("<none>"); }

    static int effectPlays(int id) {
        const std::string file = indexedName("se%02d.wav", id);
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(
            std::count_if(record.begin(), record.end(), [&](const engine::AudioCall& call) {
                return call.kind == engine::AudioCall::Kind::PlayEffect && call.path.ends_with(file);
            }));
    }
    int logged(const std::string& fragment) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(fragment) != line.npos;
        }));
    }

    GameHarness game;
    MainScene* home = nullptr;
    std::vector<std::string> log;

private:
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
    engine::LogSink previousSink_;
};
