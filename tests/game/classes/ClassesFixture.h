#pragma once
// A launched game past the tutorial with the home scene built on the saved
// state a test writes first, and the reads the class-line tests share.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "GameTest.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "scenes/MainScene.h"

class ClassesTest : public GameTest {
protected:
    void SetUp() override {
        launchGame();
        GameManager::getInstance()->tutorialStep = TutorialStep::Start;
        GameManager::getInstance()->tutorialPurchaseCount = 0;
        // The wheel is open and its help seen, so its arrow and help stay off the square.
        setBool("release_roulette", true);
        setBool("is_roulette_help_dialog", true);
    }

    void TearDown() override { engine::Random::clearQueue(); }

    // Builds the home scene (or a scene class derived from it) as the home
    // tab does, and runs it until its entry has finished.
    template <typename Home = MainScene>
    Home* enterHome() {
        Home* layer = enterLayer<Home>(SceneId::Home);
        engine::AudioEngine::clearRecord();
        home = layer;
        return layer;
    }

    // Opens the classes dialog of class n and lets its pop-in settle.
    void openDialog(int n) {
        home->createClassesDialog(n);
        game.advance(1.0);
    }

    engine::Node* dialogRoot() const { return home->getChildByTag(TAG_DIALOG); }
    engine::Node* panel() const {
        engine::Node* root = dialogRoot();
        return root != nullptr ? engine::ui::Helper::seekWidgetByName(root, "imgDialog") : nullptr;
    }
    engine::Label* panelLabel(int tag) const {
        engine::Node* p = panel();
        return p != nullptr ? dynamic_cast<engine::Label*>(p->getChildByTag(tag)) : nullptr;
    }
    std::string panelText(int tag) const {
        engine::Label* label = panelLabel(tag);
        return label != nullptr ? std::string(label->getString()) : "<none>";
    }

    engine::Node* line(int n) const {
        return home->scrollView->getChildByName(indexedName("imgClass%02d", n));
    }
    engine::Node* lineImage(int n) const { return engine::ui::Helper::seekWidgetByName(line(n), "imgClass"); }
    engine::Node* lineWidget(int n, const char* name) const {
        return engine::ui::Helper::seekWidgetByName(line(n), name);
    }
    std::string headingText(int n, int tag) const {
        engine::Node* status = lineWidget(n, "imgStatus");
        auto* label = dynamic_cast<engine::Label*>(status->getChildByTag(tag));
        return label != nullptr ? std::string(label->getString()) : "<none>";
    }

    // A class released with that many members, as the saved state holds it;
    // its story counts as seen, so the home entry plays none over the lines.
    void setMembers(int n, int members) {
        setInt(SavedKeys::classCount(n), members);
        setBool(SavedKeys::classRelease(n), members > 0);
        setBool(SavedKeys::showClassScenario(n), members > 0);
    }
    std::string text(const std::string& key) { return saved(key); }
    bool flag(const std::string& key) { return savedBool(key); }
    int members(int n) { return store().getIntegerForKey(SavedKeys::classCount(n).c_str(), 0); }

    MainScene* home = nullptr;
};
