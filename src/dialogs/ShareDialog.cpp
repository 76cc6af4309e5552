// The share dialog: the game's general share text with a fixed picture on
// LINE, Twitter or Facebook. A share started here is the only one that earns
// the shop's share boost: the button marks it pending on this scene before
// the host is asked, and the shop consumes the mark when the sheet closes.

#include <string>
#include <vector>

#include "common/Common.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {

constexpr const char* SHARE_DIALOG_FILE = "layoutdata/DialogShare.json";
constexpr const char* SHARE_IMAGE = "share/650x317.jpg";

}  // namespace

void Common::createShareDialog() {
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(SHARE_DIALOG_FILE);
    positionFillDefference(root);
    dialogPanel = findPanel(root, SHARE_DIALOG_FILE);
    closeButton = findButton(dialogPanel, "btnClose", SHARE_DIALOG_FILE);
    lineButton = findButton(dialogPanel, "btnLine", SHARE_DIALOG_FILE);
    twitterButton = findButton(dialogPanel, "btnTwitter", SHARE_DIALOG_FILE);
    facebookButton = findButton(dialogPanel, "btnFacebook", SHARE_DIALOG_FILE);

    // Every button closes the dialog, so all of them go dead at the first
    // press: a second press during the fade would ask the host again.
    const std::vector<engine::ui::Button*> buttons = {closeButton, lineButton, twitterButton, facebookButton};
    auto disableAll = [buttons] {
        for (engine::ui::Button* button : buttons) {
            if (button != nullptr)
                button->setEnabled(false);
        }
    };

    if (closeButton != nullptr) {
        closeButton->addTouchEventListener(
            [this, root, disableAll](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_CLOSE);
                disableAll();
                hideDialog(root);
            });
    }

    const std::string shareText =
        settingText({"share", "base_android"}, "s", settingString({"share", "normal"}).c_str());
    engine::ui::Button* shareButtons[] = {lineButton, twitterButton, facebookButton};
    for (int i = 0; i < 3; ++i) {
        if (shareButtons[i] == nullptr) {
            continue;
        }
        const int kind = SHARE_BUTTONS[i].kind;
        shareButtons[i]->addTouchEventListener(
            [this, root, disableAll, shareText, kind](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_PRESS);
                disableAll();
                sharePending = true;
                shareWithHost(shareText, kind, SHARE_IMAGE);
                hideDialog(root);
            });
    }

    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, POP_SECONDS);
}
