// The record scene's construction, build, entry and buttons.

#include "scenes/RecordScene.h"

#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "platform/LobiInterface.h"

namespace {

constexpr const char* SHARE_LAYOUT = "layoutdata/RecordShare.json";
constexpr const char* NOTICE_LAYOUT = "layoutdata/RecordNotice.json";
constexpr const char* DIARY_LAYOUT = "layoutdata/RecordDiary.json";
constexpr const char* COMPLETE_LAYOUT = "layoutdata/RecordComplete.json";
constexpr const char* STATUS_LAYOUT = "layoutdata/RecordStatus.json";
constexpr const char* BACKGROUND_PICTURE = "layoutdata/jpg/back_img.jpg";

constexpr int RANKING_NOTICE_FONT_SIZE = 30;
constexpr int REINCARNATION_CONFIRM_FONT_SIZE = 23;
const engine::Color3B INERT_BUTTON_COLOUR(100, 100, 100);

// A missing name and a widget of another type both end as null here, since the cast fails for
// either. The problem is logged and null returned, so callers must test the result before using
// it.
engine::ui::Button* childButton(engine::Node* parent, const char* name, const char* file) {
    auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(parent, name));
    if (button == nullptr) {
        engine::logError("RecordScene: %s has no button \"%s\"", file, name);
    }
    return button;
}

// A press reports several touch events. Acting on the ended one alone makes each handler run once
// per completed tap.
bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

}  // namespace

RecordScene::RecordScene() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // The handlers capture this, so they must not outlive the scene; registering them under this
    // ties them to it for removal.
    center->addObserver(
        this, [this](engine::Ref* object) { updateHighestLabel(object); }, "update_highest_status");
    center->addObserver(
        this, [this](engine::Ref* object) { updateTotalLabel(object); }, "update_status");
}

// Common's destructor removes the observers; the rotation timer ends with the layer.
RecordScene::~RecordScene() = default;

engine::Scene* RecordScene::createScene() {
    return Common::createSceneWithLayer<RecordScene>();
}

// Builds from top to bottom, and the order matters: each panel's top edge is worked out from the
// position and height of the one before it. The scroll view must exist before the first addPanel
// call.
bool RecordScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    createTabBar(SceneId::Record);
    buildScrollView();

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* background = engine::Sprite::create(BACKGROUND_PICTURE);
    background->setAnchorPoint(engine::Vec2(0, 1));
    background->setPositionY(window.height);
    // Added before the scroll view at the same z, so the picture lies behind the panels.
    addChild(background, Z_CONTENT);

    // The first panel's top edge is at 1804 - 100 = 1704; the others hang from it in turn.
    sharePanel = addPanel(SHARE_LAYOUT, INNER_HEIGHT - TOP_MARGIN);
    newGameButton = childButton(sharePanel, "btnNewGame", SHARE_LAYOUT);
    rankingButton = childButton(sharePanel, "btnRanking", SHARE_LAYOUT);

    noticePanel = addPanel(NOTICE_LAYOUT, below(sharePanel, 0));
    displayQuilAds();
    diaryPanel = addPanel(DIARY_LAYOUT, below(noticePanel, PANEL_GAP));
    setDiaryLabel();
    completePanel = addPanel(COMPLETE_LAYOUT, below(diaryPanel, PANEL_GAP));
    setCompleteLabel();
    statusPanel = addPanel(STATUS_LAYOUT, below(completePanel, PANEL_GAP));
    setStatusLabel();

    positionFillDefference(scrollView);
    addChild(scrollView, Z_CONTENT, TAG_SCROLL_VIEW);

    // A flag that was never saved counts as false, so the button starts grey and disabled. Its
    // listener is still attached later, but a disabled button takes no touches.
    if (newGameButton != nullptr && !keyValueStore->getBoolForKey(SavedKeys::REINCARNATION_POSSIBLE, false)) {
        newGameButton->setColor(INERT_BUTTON_COLOUR);
        newGameButton->setEnabled(false);
    }
    // The same test guards the ranking button, so scores are sent only when the player can also
    // open the ranking.
    if (isRankingOpen()) {
        LobiInterface::sendRankingFirst();
        LobiInterface::sendReincarnationRanking();
    }
    return true;
}

void RecordScene::buildScrollView() {
    scrollView = createContentScrollView(INNER_HEIGHT, engine::Color3B::BLACK);
}

// The top-left anchor makes a panel's y its top edge. below() depends on this when it subtracts
// the height to find the bottom.
engine::ui::Widget* RecordScene::addPanel(const char* file, float topY) {
    engine::ui::Widget* panel = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    panel->setAnchorPoint(engine::Vec2(0, 1));
    panel->setPositionY(topY);
    scrollView->addChild(panel, Z_BAR);
    return panel;
}

// Truncates before taking off the gap: a panel with its top at 1704 and a height of 300.5 ends at
// 1403.5, which becomes 1403, and a gap of 20 puts the next top at 1383.
float RecordScene::below(const engine::ui::Widget* above, int gap) {
    // Whole points, truncated toward zero, so the panels sit on whole rows.
    return static_cast<float>(static_cast<int>(above->getPositionY() - above->getContentSize().height) - gap);
}

// Listeners are attached only once the transition has finished, so a tap during it starts nothing
// here. The two promotion buttons are looked up now, while the ranking and new-game buttons were
// found in init and may be null.
void RecordScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    using TouchEventType = engine::ui::Widget::TouchEventType;
    if (auto* book = childButton(noticePanel, "btnBook", NOTICE_LAYOUT)) {
        book->addTouchEventListener(
            [this](engine::Ref* sender, TouchEventType type) { onBookButton(sender, type); });
    }
    if (auto* lineCreator = childButton(noticePanel, "btnLineCreator", NOTICE_LAYOUT)) {
        lineCreator->addTouchEventListener(
            [this](engine::Ref* sender, TouchEventType type) { onLineCreatorButton(sender, type); });
    }
    if (rankingButton != nullptr) {
        rankingButton->addTouchEventListener(
            [this](engine::Ref* sender, TouchEventType type) { onRankingButton(sender, type); });
    }
    if (newGameButton != nullptr) {
        newGameButton->addTouchEventListener(
            [this](engine::Ref* sender, TouchEventType type) { onNewGameButton(sender, type); });
    }
}

// Opens when the release count reaches CLASS_COUNT: with ten classes, 9 is not enough and 10 is.
// One saved reincarnation opens it regardless of that count, and a missing entry reads as 0.
bool RecordScene::isRankingOpen() {
    return getReleaseClass() > CLASS_COUNT - 1 ||
           keyValueStore->getIntegerForKey(SavedKeys::REINCARNATION, 0) >= 1;
}

void RecordScene::onBookButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (isEnded(type)) {
        createBookPrDialog();
    }
}

void RecordScene::onLineCreatorButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (isEnded(type)) {
        createLinePrDialog();
    }
}

// Unlike the new-game button, this one stays enabled while locked, so that a tap can play the
// refusal sound and explain the condition in a dialog.
void RecordScene::onRankingButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (!isEnded(type)) {
        return;
    }
    if (isRankingOpen()) {
        Sounds::playSE(SE_PRESS);
        LobiInterface::presentRanking();
    } else {
        Sounds::playSE(SE_REFUSE);
        createModalDialog(settingString("dialog", "ranking"), RANKING_NOTICE_FONT_SIZE);
    }
}

// The check for an open dialog comes before the sound, so a repeated tap passes silently. This
// only asks for confirmation; the "reincarnation" argument names the action to the dialog.
void RecordScene::onNewGameButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (!isEnded(type)) {
        return;
    }
    // A second confirm on top of the first would offer the same start-over twice.
    if (getChildByTag(TAG_CONFIRM_DIALOG) != nullptr) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createConfirmDialog(settingString("dialog", "reincarnation"), "reincarnation",
                        REINCARNATION_CONFIRM_FONT_SIZE);
}

// The Common:: qualifier is essential: without it the call would resolve to this override and
// recurse without end. The same holds for createLinePrDialog.
void RecordScene::createBookPrDialog() {
    Common::createBookPrDialog();
}

void RecordScene::createLinePrDialog() {
    Common::createLinePrDialog();
}
