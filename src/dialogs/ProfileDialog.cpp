// The profile of a class just released: portrait, name plate and profile
// text on the first page of the memo layout. It is a tap-to-close dialog: any
// tap after half a second closes it, and the closing continues the game (the
// class's story, or the next tutorial page) as every tap-to-close dialog does.

#include <string>

#include "common/Common.h"
#include "core/IndexedName.h"
#include "core/Settings.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {

constexpr const char* PROFILE_DIALOG_FILE = "layoutdata/DialogMemo.json";
constexpr int TAG_PROFILE_DIALOG = 25;
constexpr int PROFILE_TEXT_SIZE = 26;
constexpr float PROFILE_X_OFFSET = 10;
constexpr float PORTRAIT_Y = 270;
constexpr float TEXT_Y = 150;
constexpr float TEXT_MARGIN = 50;
// Taps sooner than this after the profile opens do not close it.
constexpr float PROFILE_TOUCH_DELAY = 0.5f;

void setChildVisible(engine::ui::Widget* parent, const char* name, bool visible) {
    if (engine::ui::Widget* widget = findWidget(parent, name, PROFILE_DIALOG_FILE)) {
        widget->setVisible(visible);
    }
}

}  // namespace

void Common::createProfileDialog(int classNumber) {
    // Only the newest tap-to-close dialog is tracked and closable; an older
    // one still up would stay on screen for good.
    if (modalOpen && modalDialog != nullptr && modalDialog->getParent() == this) {
        modalDialog->removeFromParentAndCleanup(true);
    }
    modalOpen = true;
    modalDialog = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(PROFILE_DIALOG_FILE);
    positionFillDefference(modalDialog);

    engine::ui::Widget* panel = findPanel(modalDialog, PROFILE_DIALOG_FILE);
    setChildVisible(panel, "btnClose", false);
    engine::ui::Widget* page = findWidget(panel, "layoutPage01", PROFILE_DIALOG_FILE);
    if (page != nullptr) {
        page->setVisible(true);
        setChildVisible(page, "imgBlack", false);
        setChildVisible(page, "imgWhite", false);
    }
    const engine::Size panelSize = panel->getContentSize();

    engine::Sprite* portrait =
        engine::Sprite::createWithSpriteFrameName(indexedName("%02d_memo00.png", classNumber));
    portrait->setAnchorPoint(engine::Vec2(0.5f, 0));
    portrait->setPosition(panelSize.width * 0.5f + PROFILE_X_OFFSET, PORTRAIT_Y);
    panel->addChild(portrait);

    if (engine::ui::Widget* plateHolder = findWidget(page, "imgLabel", PROFILE_DIALOG_FILE)) {
        engine::Sprite* plate =
            engine::Sprite::createWithSpriteFrameName(indexedName("name_chara_%d.png", classNumber));
        plate->setAnchorPoint(engine::Vec2(0, 0));
        plate->setPosition(0, 0);
        plateHolder->addChild(plate);
    }

    engine::Label* text =
        createWithFont(settingString("classes", classNumber, "memo"), GAME_FONT, PROFILE_TEXT_SIZE);
    text->setAnchorPoint(engine::Vec2(0.5f, 1));
    text->setPosition(panelSize.width * 0.5f + PROFILE_X_OFFSET, TEXT_Y);
    text->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    text->setColor(engine::Color3B::BLACK);
    setScreenWidth(text, panelSize.width - TEXT_MARGIN);
    panel->addChild(text, 2, TAG_TEXT_LABEL);

    addChild(modalDialog, Z_DIALOG, TAG_PROFILE_DIALOG);
    showDialog(modalDialog, POP_SECONDS);
    addTouchEvent(PROFILE_TOUCH_DELAY);
}
