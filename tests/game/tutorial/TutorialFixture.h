#pragma once
// A launched game on the home scene while the tutorial runs, with the reads
// the tutorial tests share: the page on screen, its text and pictures, the
// arrow on the square, the effects played and the debug lines logged.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/Settings.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Label.h"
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

class TutorialTest : public GameTest {
protected:
    void SetUp() override {
        captureLog();
        launchGame({.pastTutorial = false});
        GameManager::getInstance()->tutorialStep = TutorialStep::Start;
        GameManager::getInstance()->tutorialPurchaseCount = 0;
        setBool("tutorial_end", false);
    }

    // Builds the home scene as the tabs do and runs its entry.
    MainScene* enterHome() {
        home = enterScene<MainScene>(SceneId::Home);
        engine::AudioEngine::clearRecord();
        return home;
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
        return label != nullptr ? std::string(label->getString()) : "<none>";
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

    std::string text(const std::string& key) { return saved(key); }

    MainScene* home = nullptr;
};
