#pragma once
// A launched game with the shop built on the saved state a test writes first,
// as the shop tab builds it. The dialogs its buttons open are the real ones,
// found on the scene layer by their layout's root name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "scenes/ShopScene.h"

class ShopTest : public GameTest {
public:
    void SetUp() override {
        launchGame();
        // The first-visit dialog is a test of its own.
        setBool("show_twitter_dialog", true);
    }

    int savedInt(const std::string& key, int fallback = 0) const { return GameTest::savedInt(key, fallback); }
    static void setMoney(int amount) { ItemCountStore::setItemCount("game_money", amount); }
    static int money() { return ItemCountStore::getItemCount("game_money"); }

    static engine::ValueMap& boostSettings(int item) {
        return GameManager::getInstance()
            ->settings["item"]
            .asValueMap()["boost"]
            .asValueMap()[std::to_string(item)]
            .asValueMap();
    }
    static engine::ValueMap& classItemSettings(int n) {
        return GameManager::getInstance()
            ->settings["item"]
            .asValueMap()["class"]
            .asValueMap()[std::to_string(n)]
            .asValueMap();
    }

    // Builds the shop as its factory does and runs it until its entry has finished.
    ShopScene* enterShop() { return enterScene<ShopScene>(SceneId::Shop); }

    // How many dialogs whose layout root is called rootName are on the scene layer.
    static int dialogsNamed(ShopScene* shop, const std::string& rootName) {
        int found = 0;
        for (engine::Node* child : shop->getChildren()) {
            found += child->getName() == rootName ? 1 : 0;
        }
        return found;
    }

    // Shows the bottom of the scroll content (the power-up and memory grids).
    static void scrollToBottom(ShopScene* shop) {
        shop->scrollView->setInnerContainerPosition(engine::Vec2(0, 0));
    }

    static engine::ui::Button* button(engine::Node* parent, const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(parent, name));
    }
    static engine::ui::Widget* widget(engine::Node* parent, const std::string& name) {
        return engine::ui::Helper::seekWidgetByName(parent, name);
    }
    static std::string labelText(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label != nullptr ? std::string(label->getString()) : "(no label)";
    }
    // The panel of the item dialog on the scene layer under tag.
    static engine::ui::Widget* dialogPanel(ShopScene* shop, int tag) {
        engine::Node* root = shop->getChildByTag(tag);
        return root != nullptr ? widget(root, "imgDialog") : nullptr;
    }
    static std::string balanceText(ShopScene* shop) {
        engine::ui::Widget* holder = widget(shop->buyButton, "imgLabel");
        return holder->getChildren().empty() ? "(none)" : labelText(holder->getChildren().front());
    }
};
