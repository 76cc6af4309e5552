// The notice that a class's production has doubled: a red heading and a text
// naming the class, opened above the classes dialog when its 30th member joins.

#include <string>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "dialogs/ClosableDialog.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/render/Label.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {

constexpr const char* DOUBLE_DIALOG_FILE = "layoutdata/DialogModal.json";
constexpr int HEADING_SIZE = 35;
constexpr int TEXT_SIZE = 26;
constexpr float TEXT_MARGIN = 50;
constexpr float X_OFFSET = 10;
constexpr float HEADING_Y_OFFSET = 50;
constexpr float TEXT_Y_OFFSET = 10;
constexpr int BITMAP_FONT_MODE = 1;
const engine::Color3B HEADING_COLOUR(151, 21, 21);

// Both texts wrap at the same width and are centred line by line; colour, anchor and line height
// are left to the caller.
engine::Label* doubleDialogLabel(const std::string& text, int size, float width) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, size);
    Common::setScreenWidth(label, width);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    return label;
}

}  // namespace

// Labels are added to the panel, so their positions count from the panel's corner and not from the
// screen's.
void Common::createDoubleDialog(int classNumber) {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(DOUBLE_DIALOG_FILE);
    // Lets the root's opacity reach its children, which the fade-out at closing relies on.
    root->setCascadeOpacityEnabled(true);
    engine::ui::Widget* panel = findPanel(root, DOUBLE_DIALOG_FILE);
    const engine::Size size = panel->getContentSize();
    const bool bitmapFont = GameManager::getInstance()->fontMode == BITMAP_FONT_MODE;

    engine::Label* heading =
        doubleDialogLabel(settingString("dialog", "double_head"), HEADING_SIZE, size.width - TEXT_MARGIN);
    heading->setColor(HEADING_COLOUR);
    heading->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // On a panel of 500 by 400 the heading is centred at (260, 250) and wraps at 450.
    heading->setPosition(size.width * 0.5f + X_OFFSET, size.height * 0.5f + HEADING_Y_OFFSET);
    // The two font modes need very different line heights for the same text, so a change to one
    // value has to be checked in both modes.
    heading->setLineHeight(bitmapFont ? 90.0f : 39.0f);
    panel->addChild(heading);

    const std::string text =
        settingText({"dialog", "double_text"}, "s", settingString("classes", classNumber, "name").c_str());
    engine::Label* body = doubleDialogLabel(text, TEXT_SIZE, size.width - TEXT_MARGIN);
    body->setColor(engine::Color3B::BLACK);
    // Anchored by its top edge: extra lines grow downward, away from the heading. On the 500 by
    // 400 panel the top is at y 210.
    body->setAnchorPoint(engine::Vec2(0.5f, 1));
    body->setPosition(size.width * 0.5f + X_OFFSET, size.height * 0.5f + TEXT_Y_OFFSET);
    body->setLineHeight(bitmapFont ? 91.0f : 33.0f);
    panel->addChild(body);

    engine::ui::Button* close = findButton(panel, "btnClose", DOUBLE_DIALOG_FILE);
    // Shown explicitly, whatever visibility the layout gives the button.
    if (close != nullptr) {
        close->setVisible(true);
    }
    showClosableDialog(*this, root, close);
}
