// The settings dialog: music, effects and guest-visit notices switched by
// buttons whose brightness is their state, and the links to the inquiry,
// review and credit dialogs (opened over it) and to the maker's profile page.

#include <functional>
#include <utility>

#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ContentDialogParts.h"
#include "dialogs/HeaderDialogParts.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;
using namespace headerdialogs;

namespace {

constexpr const char* SETTING_DIALOG_FILE = "layoutdata/DialogSetting.json";

using Handler = std::function<void()>;

// Runs onEnded on the touch end, after the button's effect.
void onTap(engine::ui::Button* button, int effect, Handler onEnded) {
    if (button == nullptr) {
        return;
    }
    button->addTouchEventListener(
        [effect, onEnded = std::move(onEnded)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (!isEnded(type)) {
                return;
            }
            Sounds::playSE(effect);
            onEnded();
        });
}

// A plain on/off switch over one saved flag.
void wireFlagSwitch(engine::ui::Button* button, engine::UserDefault* store, const char* key) {
    onTap(button, SE_PRESS, [button, store, key] {
        const bool on = !isSwitchOn(button);
        showSwitch(button, on);
        store->setBoolForKey(key, on);
        store->flush();
    });
}

}  // namespace

void Common::createSettingDialog() {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(SETTING_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, SETTING_DIALOG_FILE);
    engine::ui::Button* bgm = findButton(panel, "btnBgm", SETTING_DIALOG_FILE);
    engine::ui::Button* se = findButton(panel, "btnSe", SETTING_DIALOG_FILE);
    engine::ui::Button* notice = findButton(panel, "btnNotice", SETTING_DIALOG_FILE);
    engine::ui::Button* review = findButton(panel, "btnReview", SETTING_DIALOG_FILE);
    engine::ui::Button* report = findButton(panel, "btnReport", SETTING_DIALOG_FILE);
    engine::ui::Button* credit = findButton(panel, "btnCredit", SETTING_DIALOG_FILE);
    engine::ui::Button* social = findButton(panel, "btnTwitter", SETTING_DIALOG_FILE);
    engine::ui::Button* close = findButton(panel, "btnClose", SETTING_DIALOG_FILE);

    engine::UserDefault* store = keyValueStore;
    // Each switch is set from the saved flag, whatever look the layout gives it.
    if (bgm != nullptr)
        showSwitch(bgm, store->getBoolForKey(SavedKeys::BGM_ON, true));
    if (se != nullptr)
        showSwitch(se, store->getBoolForKey(SavedKeys::SE_ON, true));
    if (notice != nullptr)
        showSwitch(notice, store->getBoolForKey(SavedKeys::NOTICE_ON, true));

    // Music coming back on resumes the track that was stopped, not the scene's own.
    onTap(bgm, SE_PRESS, [bgm, store] {
        if (isSwitchOn(bgm)) {
            store->setIntegerForKey(SavedKeys::BEFORE_BGM_ID,
                                    store->getIntegerForKey(SavedKeys::PLAY_BGM_ID, 0));
            Sounds::stopBgm();
            showSwitch(bgm, false);
            store->setBoolForKey(SavedKeys::BGM_ON, false);
            store->flush();
            return;
        }
        store->setBoolForKey(SavedKeys::BGM_ON, true);
        store->flush();
        Sounds::playBgm(store->getIntegerForKey(SavedKeys::BEFORE_BGM_ID, 0), true);
        showSwitch(bgm, true);
    });
    wireFlagSwitch(se, store, SavedKeys::SE_ON);
    // Only the flag changes: notices are scheduled when the app goes to the background.
    wireFlagSwitch(notice, store, SavedKeys::NOTICE_ON);

    onTap(report, SE_CLOSE, [this] { createReportDialog(); });
    onTap(review, SE_PRESS, [this] { createReviewDialog(); });
    onTap(credit, SE_PRESS, [this] { createCreditDialog(); });
    // Both leaving buttons are disabled at once, so a second tap cannot hide
    // the dialog again while it fades out.
    auto leave = [this, root, social, close] {
        if (social != nullptr)
            social->setEnabled(false);
        if (close != nullptr)
            close->setEnabled(false);
        hideDialog(root);
    };
    onTap(social, SE_PRESS, [leave] {
        openOutsidePage(SOCIAL_PROFILE_URL);
        leave();
    });
    onTap(close, SE_CLOSE, leave);

    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, POP_SECONDS);
}
