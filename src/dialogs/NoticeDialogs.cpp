// Notices nothing in the game opens at present: the last release, the
// locked-content notice and the countdown with its profile link.

#include <string>

#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/IndexedName.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {

constexpr const char* LAST_RELEASE_DIALOG_FILE = "layoutdata/Dialog.json";
constexpr const char* NOT_RELEASE_DIALOG_FILE = "layoutdata/DialogStill.json";
constexpr const char* COUNTDOWN_DIALOG_FILE = "layoutdata/DialogCountdown.json";
constexpr float NOTICE_FADE_SECONDS = 0.1f;
constexpr float NOT_RELEASE_TOUCH_DELAY = 0.5f;
constexpr int Z_NOTICE_LABEL = 2;
constexpr int Z_NOT_RELEASE = 15;
constexpr int TAG_NOT_RELEASE = 25;

// The anchor decides how a wrapped text grows: (0.5, 0.5) spreads it both ways from the given
// point, (0.5, 1) lets it run downward only.
engine::Label* noticeLabel(const std::string& text, int size, float width, engine::Vec2 anchor,
                           engine::Vec2 at) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, size);
    label->setColor(engine::Color3B::BLACK);
    Common::setScreenWidth(label, width);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

}  // namespace

// Does its own fades instead of using showDialog and hideDialog, and clears releaseBusy when the
// player closes it.
void Common::createLastReleaseDialog() {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(LAST_RELEASE_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, LAST_RELEASE_DIALOG_FILE);
    const engine::Size size = panel->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    // On a panel of 600 by 400 the heading is centred at (300, 300) and the text below it starts
    // at (300, 200).
    panel->addChild(noticeLabel(settingString("dialog", "last_release00"), 40, size.width,
                                engine::Vec2(0.5f, 0.5f), engine::Vec2(centre.x, centre.y + 100)),
                    Z_NOTICE_LABEL, TAG_PRICE_LABEL);
    // Both labels carry the same tag, so a lookup by TAG_PRICE_LABEL cannot tell them apart.
    panel->addChild(
        noticeLabel(settingString("dialog", "last_release01"), 26, size.width, engine::Vec2(0.5f, 1), centre),
        Z_NOTICE_LABEL, TAG_PRICE_LABEL);
    if (engine::ui::Widget* holder = findWidget(panel, "imgLabel", LAST_RELEASE_DIALOG_FILE)) {
        holder->setVisible(false);
    }
    addChild(root, Z_DIALOG, TAG_DIALOG);
    // Set before the fade-in starts, or the dialog would show at full opacity first.
    root->setOpacity(0);
    root->runAction(engine::FadeIn::create(NOTICE_FADE_SECONDS));
    if (engine::ui::Button* close = findButton(panel, "btnClose", LAST_RELEASE_DIALOG_FILE)) {
        close->addTouchEventListener(
            [this, root, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_CLOSE);
                // The dialog stays for another 0.1 seconds while it fades; disabling the button
                // keeps a second touch from starting the sequence again.
                close->setEnabled(false);
                // Cleared at the touch and not at the end of the fade, so other code sees the
                // release as over while the dialog is still disappearing.
                releaseBusy = false;
                // The order matters: RemoveSelf takes the root off the scene, so it can run only
                // once the fade is done.
                root->runAction(engine::Sequence::create(
                    {engine::FadeOut::create(NOTICE_FADE_SECONDS), engine::RemoveSelf::create(true)}));
            });
    }
}

// Shares modalOpen and modalDialog with the other tap-to-close messages, so opening this one
// replaces whichever of them is still up.
void Common::createNotReleaseDialog() {
    // One tap-to-close notice at a time, as for the modal message.
    if (modalOpen && modalDialog != nullptr && modalDialog->getParent() == this) {
        // Removed at once, without a fade, because modalDialog is about to point to the new notice
        // and would no longer lead to the old one.
        modalDialog->removeFromParentAndCleanup(true);
    }
    modalOpen = true;
    modalDialog = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(NOT_RELEASE_DIALOG_FILE);
    positionFillDefference(modalDialog);
    engine::ui::Widget* panel = findPanel(modalDialog, NOT_RELEASE_DIALOG_FILE);
    // This notice asks nothing, so the layout's two answer buttons are hidden; one that is missing
    // is logged and passed over.
    for (const char* name : {"btnYes", "btnNo"}) {
        if (engine::ui::Widget* button = findWidget(panel, name, NOT_RELEASE_DIALOG_FILE)) {
            button->setVisible(false);
        }
    }
    const engine::Size size = panel->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    // The two lines sit 50 above and 35 below the centre: on a panel 400 high, at y 250 and 165.
    panel->addChild(noticeLabel(settingString("classes", "dialog_text_hide01"), 30, size.width,
                                engine::Vec2(0.5f, 0.5f), engine::Vec2(centre.x, centre.y + 50)),
                    Z_NOTICE_LABEL, TAG_PRICE_LABEL);
    panel->addChild(noticeLabel(settingString("classes", "dialog_text_hide02"), 26, size.width,
                                engine::Vec2(0.5f, 0.5f), engine::Vec2(centre.x, centre.y - 35)),
                    Z_NOTICE_LABEL, TAG_TEXT_LABEL);
    // Added under its own tag and depth, not as the TAG_DIALOG dialog.
    addChild(modalDialog, Z_NOT_RELEASE, TAG_NOT_RELEASE);
    modalDialog->setOpacity(0);
    modalDialog->runAction(engine::FadeIn::create(NOTICE_FADE_SECONDS));
    // The delay of 0.5 seconds is longer than the 0.1 second fade-in of the notice.
    addTouchEvent(NOT_RELEASE_TOUCH_DELAY);
}

// n only picks the picture, for example 3 for "img_countdown03.png".
void Common::createCountdownDialog(int n) {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(COUNTDOWN_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, COUNTDOWN_DIALOG_FILE);
    const std::string frame = indexedName("img_countdown%02d.png", n);
    // A number without a picture is logged, and the dialog opens with its buttons all the same.
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame)) {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0));
        picture->setPosition(panel->getContentSize().width / 2 + 12, 100);
        panel->addChild(picture);
    } else {
        engine::logError("Common: no countdown picture %s", frame.c_str());
    }
    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, POP_SECONDS);
    if (engine::ui::Button* detail = findButton(panel, "btnDetail", COUNTDOWN_DIALOG_FILE)) {
        detail->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (!isEnded(type)) {
                return;
            }
            // Plays the close effect although the dialog stays open behind the outside page.
            Sounds::playSE(SE_CLOSE);
            openOutsidePage(SOCIAL_PROFILE_URL);
        });
    }
    if (engine::ui::Button* close = findButton(panel, "btnClose", COUNTDOWN_DIALOG_FILE)) {
        close->addTouchEventListener([this, root](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (!isEnded(type)) {
                return;
            }
            Sounds::playSE(SE_CLOSE);
            // Hides the root it captured, so it does not depend on what modalDialog holds at that
            // time.
            hideDialog(root);
        });
    }
}

// Does nothing when called: the share listeners of the memo are attached in createMemoDialog.
void Common::setShareBtnEvent() {}
