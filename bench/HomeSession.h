#pragma once
// The home scene set up for measuring: ten released classes with their
// figures, thirty walkers that stay on the square, and on request the
// busiest moment of it: a visiting guest, both chat bubbles and ten rising
// labels held where they are. Run from the repository root (or with
// TAPSTAGE_ASSETS set).
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "scenes/MainScene.h"

class HomeSession {
public:
    static constexpr int WALKERS = 30;
    static constexpr int RISING_LABELS = 10;

    explicit HomeSession(bool busiest = false) {
        // A relative asset folder would be looked up under itself on the next launch.
        if (getenv("TAPSTAGE_ASSETS") == nullptr) {
            setenv("TAPSTAGE_ASSETS", std::filesystem::absolute("assets").c_str(), 1);
        }
        engine::setLogLevel(engine::LogLevel::Warn);
        game_.launch();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
        engine::UserDefault& store = game_.store();
        store.setBoolForKey("tutorial_end", true);
        store.setBoolForKey("show_opening_talk", true);
        // A player this far on has already seen the one-time promotions.
        store.setBoolForKey("show_line_dress_dialog", true);
        store.setBoolForKey("show_app_release_dialog", true);
        // ... and the wheel's help, which would otherwise open over the home.
        store.setBoolForKey("is_roulette_help_dialog", true);
        for (int n = 1; n <= CLASS_COUNT; ++n) {
            char key[32];
            std::snprintf(key, sizeof key, "class%d_release", n);
            store.setBoolForKey(key, true);
            std::snprintf(key, sizeof key, "show_class_scenario%d", n);
            store.setBoolForKey(key, true);
            std::snprintf(key, sizeof key, "class%02d_count", n);
            store.setIntegerForKey(key, 12);
        }
        store.setStringForKey("fecundity", "123456.789");
        store.setStringForKey("current_count", "987654321");
        store.flush();
        GameManager::getInstance()->sceneId = SceneId::Home;
        engine::Scene* scene = MainScene::createScene();
        home_ = dynamic_cast<MainScene*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game_.advance(0.5);
        if (busiest) {
            home_->addGuest(1);
            for (int i = 0; i < RISING_LABELS; ++i) {
                home_->onTapButton(home_->tapButton, engine::ui::Widget::TouchEventType::ENDED);
            }
            // The entry's conversation shows both bubbles once the second line's delay has passed.
            game_.advance(1.6);
            holdStill(home_->tapButton);
        }
        while (walkerCount() < WALKERS) {
            home_->addSquareAnimation();
        }
        // Walkers that never leave keep the square full for every measured frame.
        holdStill(home_->square);
        game_.advance(0.5);
    }

    GameSession& session() { return game_.session(); }
    engine::UserDefault& store() { return game_.store(); }
    // The next guest arrives once the arrival countdown has stepped `steps` more times.
    void putOffGuests(int steps) {
        game_.store().setIntegerForKey("guest_schedule_sec", steps);
        game_.store().flush();
    }
    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }

    int walkerCount() const { return countTagged(home_->square, TAG_WALKER_BASE + 1, 1 << 30); }
    int risingLabelCount() const { return countTagged(home_->tapButton, TAG_RISING_LABEL, TAG_RISING_LABEL); }
    bool hasGuest() const { return home_->square->getChildByTag(TAG_HOME_GUEST) != nullptr; }
    // Bubbles are the stage characters' children that carry a text.
    int shownBubbles() const {
        int shown = 0;
        for (engine::Node* speaker : {home_->stageChara00, home_->stageChara01}) {
            if (speaker == nullptr) {
                continue;
            }
            for (engine::Node* child : speaker->getChildren()) {
                const auto& inside = child->getChildren();
                shown +=
                    child->isVisible() && !inside.empty() && inside.front()->getDescriptionType() == "Label";
            }
        }
        return shown;
    }

private:
    // Stops the actions of the walkers and rising labels under `parent`.
    static void holdStill(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (child->getTag() > TAG_WALKER_BASE || child->getTag() == TAG_RISING_LABEL) {
                child->stopAllActions();
            }
        }
    }
    static int countTagged(const engine::Node* parent, int lowest, int highest) {
        int count = 0;
        for (engine::Node* child : parent->getChildren()) {
            count += child->getTag() >= lowest && child->getTag() <= highest ? 1 : 0;
        }
        return count;
    }

    GameHarness game_;
    MainScene* home_ = nullptr;
};
