#pragma once
// The shop: one scroll view holding, from the top, the head panel (review and
// share buttons, the game-money balance), the boost items, the power-up items
// and the memories. Its parts live in files by concern: ShopScene.cpp
// (construction, build, entry, balance), ShopSceneBoostItems.cpp (boost grid,
// boost item dialog, purchase, countdown label, end of a boost),
// ShopSceneShareBoost.cpp (the free boost after a share), ShopScenePowerUpItems.cpp
// (power-up grid, dialog, exchange, purchase, reveal) and ShopSceneMemories.cpp
// (the picture gallery).

#include <cstdint>
#include <string>

#include "common/Common.h"
#include "engine/ui/Widget.h"
#include "scenes/MainScene.h"

namespace engine {
class Ref;
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

class ShopScene : public Common {
public:
    // Boost item dialog i sits on the scene layer under this tag plus i.
    static constexpr int TAG_ITEM_DIALOG_BASE = 400;
    // The remaining-time label inside a running boost's "imgBoost".
    static constexpr int TAG_BOOST_TIME_LABEL = 3000;
    // The "button_lock.png" overlay on a locked "btnUse" or "btnHave".
    static constexpr int TAG_LOCK_OVERLAY = 2010;
    static constexpr int SHOP_INNER_HEIGHT = 1804;
    // The head panel's top edge lies this far below the inner container's top.
    static constexpr int HEAD_PANEL_TOP_GAP = 115;
    static constexpr int PANEL_GAP = 30;
    static constexpr int GRID_BUTTONS = 10;
    static constexpr int NO_PENDING_ITEM = -1;

    ShopScene();
    ~ShopScene() override;

    // The shop tab's factory; the caller has set GameManager::sceneId to 4.
    static engine::Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // --- head panel (ShopScene.cpp) -------------------------------------------
    // Redraws the balance on "btnBuy"'s "imgLabel" (the argument is not used).
    void updateGameMoneyLabel(engine::Ref* object);
    void onReviewButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // --- boost items (ShopSceneBoostItems.cpp) --------------------------------
    void setShopItemEvent();
    void updateBoostLabel();
    void createItemDialog(int item);
    // Refreshes the open dialog of item 0..2; nothing when it is not open.
    void updateItemDialog(int item);
    // "boost_callback": a boost has ended (the argument is not used).
    void updateItemDialog(engine::Ref* object);
    void buyBoostItem(engine::Ref* object);
    void updateBoostCountLabel(engine::Ref* object);
    void onShopItemButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int item);
    void onUseBoostButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int item);
    void onBuyBoostButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int price, int item);
    void onCloseItemDialog(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // --- share boost (ShopSceneShareBoost.cpp) --------------------------------
    void onShareButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // "share_callback": the host's share sheet has closed (the argument is not used).
    void startShareBoost(engine::Ref* object);

    // --- power-up items (ShopScenePowerUpItems.cpp) ---------------------------
    void setShopPowerItemEvent();
    void createPowerItemDialog(int n);
    void itemReleaseAnimation(int n);
    void buyPowerupItem(engine::Ref* object);
    void onPowerItemButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n);
    void onChangeButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                        const std::string& priceText, int n);
    void onBuyPowerItemButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int price, int n);
    void onClosePowerItemDialog(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onReleaseTintEnd();

    // --- memories (ShopSceneMemories.cpp) --------------------------------------
    void setShopMemoEvent();
    void onMemoryButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n);
    // Makes the seven cells of countdownPanel live; nothing builds that panel,
    // so it does nothing until someone sets countdownPanel.
    void setShopCountdownEvent();
    void onCountdownButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n);

    engine::ui::Widget* shopHead = nullptr;
    engine::ui::Widget* boostPanel = nullptr;
    engine::ui::Widget* powerUpPanel = nullptr;
    engine::ui::Widget* memoryPanel = nullptr;
    engine::ui::Widget* countdownPanel = nullptr;
    engine::ui::Button* shareButton = nullptr;
    engine::ui::Button* reviewButton = nullptr;
    int pendingPrice = 0;
    int pendingItem = NO_PENDING_ITEM;

private:
    void buildHeadPanel();
    void buildBoostPanel();
    void buildPowerUpPanel();
    void buildMemoryPanel();
    // Ten locked cells "btnItem00".."btnItem09" in rows of four.
    void addGridButtons(engine::ui::Widget* panel, float topY, float rowStep);
    void addPanelHeading(engine::ui::Widget* panel, const char* key, float y);
    // Opens a grid cell ("box_on.png", its question mark gone) and returns a
    // picture of frameName centred on it, for the caller to add.
    static engine::Node* openGridButton(engine::ui::Button* button, const std::string& frameName);
    // Scale 1.1 at touch begin, back at the end; true when the touch ended on it.
    static bool pressGridButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Boost items.
    std::string boostDialogText(int item) const;
    void decideUseButton(engine::ui::Widget* panel, int item, bool clearWhenUnlocked);
    void decideHaveButton(engine::ui::Widget* panel, int item);
    void startBoostCountdown();
    void setShareButtonGrey();
    engine::ui::Widget* boostGridButton(int item) const;
    engine::ui::Widget* boostImageOf(engine::Node* button) const;
};
