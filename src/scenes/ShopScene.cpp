// The shop's construction, build, entry and game-money balance.

#include "scenes/ShopScene.h"

#include <string>

#include "core/IndexedName.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

namespace {

// Builds the shop as one scroll view with four panels, each placed from the bottom edge of the one
// above, and draws the game-money balance. The constructor ties six notification names to
// handlers, some of them defined in the shop's other files. init creates the scroll view first and
// then the panels from top to bottom. The head panel's buttons are kept as members, null when the
// layout lacks them. The share and review buttons get their listeners only after the scene
// transition has finished, when the one-time dialog may also open.
constexpr const char* HEAD_LAYOUT = "layoutdata/ShopHead.json";
constexpr const char* BOOST_LAYOUT = "layoutdata/ShopItem.json";
constexpr const char* POWER_UP_LAYOUT = "layoutdata/ShopPowerUpItem.json";
constexpr const char* MEMORY_LAYOUT = "layoutdata/ShopMemory.json";
constexpr const char* BACKGROUND_PICTURE = "layoutdata/jpg/back_img.jpg";

constexpr int Z_PANEL = 10;
constexpr int LABEL_SIZE = 23;
constexpr float POWER_UP_HEADING_Y = 468;
constexpr float MEMORY_HEADING_Y = 482;
constexpr float GRID_FIRST_X = 95;
constexpr float GRID_COLUMN_STEP = 150;
constexpr int GRID_COLUMNS = 4;
constexpr float POWER_UP_GRID_TOP = 440;
constexpr float POWER_UP_ROW_STEP = 145;
constexpr float MEMORY_GRID_TOP = 450;
constexpr float MEMORY_ROW_STEP = 148;
constexpr float PRESSED_SCALE = 1.1f;
const engine::Color3B SHARE_GREY(100, 100, 100);

engine::Size windowSize() {
    return engine::Director::getInstance()->getWinSize();
}

// A missing button, or a widget of another type under that name, is logged and returned as null.
// The members filled from here are tested before use, so a layout without the button loses that
// one function and the scene is still built.
engine::ui::Button* findButton(engine::Node* parent, const char* name, const char* layout) {
    auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(parent, name));
    if (button == nullptr) {
        engine::logError("ShopScene: %s has no button \"%s\"", layout, name);
    }
    return button;
}

// The y below a panel, cut toward zero as the layout positions are integers.
float bottomOf(const engine::ui::Widget* panel) {
    // The panels are anchored at their upper left corner, so their y is the top edge and y minus
    // height is the bottom. A top of 1689 and a height of 300.5 give 1388.5, cut to 1388. The
    // panel must have its position before it is asked.
    return static_cast<float>(static_cast<int>(panel->getPositionY() - panel->getContentSize().height));
}

}  // namespace

// The names are the link to the senders: onBuyBoostButton hands "boost_item" to its confirm
// dialog, and buyBoostItem is the handler for that name. A name changed here must change there
// too. Each handler captures this, so the registration must not outlive the scene.
ShopScene::ShopScene() {
    pendingPrice = 0;
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(
        this, [this](engine::Ref* o) { buyBoostItem(o); }, "boost_item");
    center->addObserver(
        this, [this](engine::Ref* o) { updateGameMoneyLabel(o); }, "update_game_money");
    center->addObserver(
        this, [this](engine::Ref* o) { buyPowerupItem(o); }, "powerup_item");
    center->addObserver(
        this, [this](engine::Ref* o) { startShareBoost(o); }, "share_callback");
    // The type of o selects the overload for the end of a boost, which resets the whole boost
    // display. The overload taking an int refreshes one open dialog.
    center->addObserver(
        this, [this](engine::Ref* o) { updateItemDialog(o); }, "boost_callback");
    center->addObserver(
        this, [this](engine::Ref* o) { updateBoostCountLabel(o); }, "update_boost_label");
}

// Common's destructor removes the observers.
ShopScene::~ShopScene() = default;

engine::Scene* ShopScene::createScene() {
    return Common::createSceneWithLayer<ShopScene>();
}

bool ShopScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    createTabBar(SceneId::Shop);

    const engine::Size window = windowSize();
    scrollView = createContentScrollView(SHOP_INNER_HEIGHT, engine::Color3B(0, 0, 255));

    engine::Sprite* background = engine::Sprite::create(BACKGROUND_PICTURE);
    background->setAnchorPoint(engine::Vec2(0, 1));
    background->setPosition(0, window.height);
    // The background shares its depth with the scroll view and is added first, so the panels are
    // drawn over it.
    addChild(background, Z_CONTENT);

    // These four calls cannot be reordered. Each later panel reads the position and height of the
    // one before it, and buildBoostPanel draws the balance on the button that buildHeadPanel has
    // looked up.
    buildHeadPanel();
    buildBoostPanel();
    buildPowerUpPanel();
    buildMemoryPanel();

    positionFillDefference(scrollView);
    addChild(scrollView, Z_CONTENT, TAG_SCROLL_VIEW);
    return true;
}

void ShopScene::buildHeadPanel() {
    shopHead = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(HEAD_LAYOUT);
    reviewButton = findButton(shopHead, "btnReview", HEAD_LAYOUT);
    shareButton = findButton(shopHead, "btnShare", HEAD_LAYOUT);
    buyButton = findButton(shopHead, "btnBuy", HEAD_LAYOUT);
    shopHead->setAnchorPoint(engine::Vec2(0, 1));
    // The top edge lands at 1804 - 115 = 1689 in the scroll view's inner coordinates, and the
    // panels below follow from it.
    shopHead->setPosition(0, SHOP_INNER_HEIGHT - HEAD_PANEL_TOP_GAP);
    scrollView->addChild(shopHead, Z_PANEL);
}

void ShopScene::buildBoostPanel() {
    boostPanel = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(BOOST_LAYOUT);
    boostPanel->setAnchorPoint(engine::Vec2(0, 1));
    boostPanel->setPosition(0, bottomOf(shopHead));
    scrollView->addChild(boostPanel, Z_PANEL);
    setShopItemEvent();
    // Draws the first balance directly; later changes arrive through "update_game_money".
    updateGameMoneyLabel(nullptr);
}

void ShopScene::buildPowerUpPanel() {
    powerUpPanel = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(POWER_UP_LAYOUT);
    powerUpPanel->setAnchorPoint(engine::Vec2(0, 1));
    powerUpPanel->setPosition(0, bottomOf(boostPanel) - PANEL_GAP);
    scrollView->addChild(powerUpPanel, Z_PANEL);
    addPanelHeading(powerUpPanel, "heading01", POWER_UP_HEADING_Y);
    addGridButtons(powerUpPanel, POWER_UP_GRID_TOP, POWER_UP_ROW_STEP);
    // Comes last, once the ten cells stand in the panel.
    setShopPowerItemEvent();
}

void ShopScene::buildMemoryPanel() {
    memoryPanel = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(MEMORY_LAYOUT);
    memoryPanel->setAnchorPoint(engine::Vec2(0, 1));
    memoryPanel->setPosition(0, bottomOf(powerUpPanel) - PANEL_GAP);
    scrollView->addChild(memoryPanel, Z_PANEL);
    addPanelHeading(memoryPanel, "heading02", MEMORY_HEADING_Y);
    addGridButtons(memoryPanel, MEMORY_GRID_TOP, MEMORY_ROW_STEP);
    setShopMemoEvent();
}

void ShopScene::addPanelHeading(engine::ui::Widget* panel, const char* key, float y) {
    engine::Label* heading = createWithFont(settingString("shop", key), GAME_FONT, LABEL_SIZE);
    heading->setAnchorPoint(engine::Vec2(0.5f, 1));
    // The window's middle serves as an x inside the panel because the panels start at x 0.
    heading->setPosition(windowSize().width / 2, y);
    panel->addChild(heading, 0);
}

// The column is i % 4 and the row i / 4. In the power-up grid cell 5 goes to x 95 + 150 = 245 and
// y 440 - 145 = 295, and cell 9 to x 245 and y 150. Both grids use the same names, as does the
// boost panel, so a search for a cell must start from its own panel.
void ShopScene::addGridButtons(engine::ui::Widget* panel, float topY, float rowStep) {
    for (int i = 0; i < GRID_BUTTONS; ++i) {
        engine::ui::Button* button = getBaseButton();
        button->setAnchorPoint(engine::Vec2(0.5f, 1));
        button->setName(indexedName("btnItem%02d", i));
        button->setPosition(GRID_FIRST_X + GRID_COLUMN_STEP * static_cast<float>(i % GRID_COLUMNS),
                            topY - rowStep * static_cast<float>(i / GRID_COLUMNS));
        panel->addChild(button);
    }
}

engine::Node* ShopScene::openGridButton(engine::ui::Button* button, const std::string& frameName) {
    button->setCascadeOpacityEnabled(false);
    // The children of the closed cell go before the new picture is made. The size is read only
    // after the new texture is loaded, so the picture is centred on the open box.
    button->removeAllChildren();
    loadButtonTexture(button, "box_on.png");
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frameName);
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = button->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    return picture;
}

// A cancelled touch restores the scale like a finished one but returns false. Without that case a
// finger that slides off would leave the cell enlarged. Moves change nothing, so the cell stays at
// 1.1 while the finger is down.
bool ShopScene::pressGridButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            if (button != nullptr) {
                button->setScale(PRESSED_SCALE);
            }
            return false;
        case engine::ui::Widget::TouchEventType::ENDED:
        case engine::ui::Widget::TouchEventType::CANCELED:
            if (button != nullptr) {
                button->setScale(1.0f);
            }
            return type == engine::ui::Widget::TouchEventType::ENDED;
        default:
            return false;
    }
}

void ShopScene::updateGameMoneyLabel(engine::Ref*) {
    engine::ui::Widget* holder =
        buyButton != nullptr ? engine::ui::Helper::seekWidgetByName(buyButton, "imgLabel") : nullptr;
    if (holder == nullptr) {
        engine::logError("ShopScene: %s has no \"btnBuy\" with \"imgLabel\"; the balance is not shown",
                         HEAD_LAYOUT);
        return;
    }
    const int balance = ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY);
    // Emptying the holder before adding the new label keeps a single balance on the button,
    // however often the notification comes.
    holder->removeAllChildren();
    engine::Label* label =
        createWithFont(settingText({"shop", "game_money"}, "d", balance), GAME_FONT, LABEL_SIZE);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::WHITE);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = holder->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    holder->addChild(label, 0);
}

void ShopScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();

    const int boostKey = keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY);
    if (shareButton != nullptr) {
        // During the share boost its button is disabled but keeps its colour, because its own
        // "imgBoost" shows the remaining time. Any other running boost also greys it.
        if (boostKey == SHARE_BOOST_KEY) {
            shareButton->setEnabled(false);
        } else if (boostKey != NO_BOOST_KEY) {
            setShareButtonGrey();
        }
        shareButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onShareButton(sender, type);
            });
    }
    if (reviewButton != nullptr) {
        reviewButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onReviewButton(sender, type);
            });
    }

    // The flag is saved and flushed before the dialog opens, so the dialog is not offered again
    // even if the app ends while it is on screen.
    if (!keyValueStore->getBoolForKey(SavedKeys::SHOW_TWITTER_DIALOG, false)) {
        keyValueStore->setBoolForKey(SavedKeys::SHOW_TWITTER_DIALOG, true);
        keyValueStore->flush();
        createTwitterDialog();
    }
}

// updateItemDialog(engine::Ref*) undoes this when the boost ends, restoring both the white tint
// and the enabled state.
void ShopScene::setShareButtonGrey() {
    if (shareButton != nullptr) {
        shareButton->setColor(SHARE_GREY);
        shareButton->setEnabled(false);
    }
}

void ShopScene::onReviewButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createReviewDialog();
}
