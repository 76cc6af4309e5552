// The reward-video offer and its reward: the movie dialog asks whether to
// watch a video for game money; the end of any video comes back as
// "movie_show", which pays the gift the dialog left pending (or reopens the
// bonus wheel after a wheel video).

#include <climits>
#include <string>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "platform/AdManager.h"

namespace {

constexpr const char* MOVIE_DIALOG_FILE = "layoutdata/DialogMovie.json";
constexpr const char* DIALOG_PANEL = "imgDialog";
constexpr float DIALOG_POP_SECONDS = 0.2f;
constexpr float REWARD_MESSAGE_DELAY = 0.2f;
constexpr int TEXT_SIZE = 23;
constexpr int TEXT_LINE_HEIGHT = 90;
constexpr int TEXT_LINE_HEIGHT_TRUETYPE = 29;
constexpr int BITMAP_FONT_MODE = 1;
constexpr int MESSAGE_FONT_SIZE = 30;

bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

// The game money one video gives. A negative value in the table would take
// money away for watching, so it is read as no gift.
int movieGift() {
    const int gift = settingInt("dialog", "movie_gift");
    if (gift < 0) {
        engine::logError("Common: dialog/movie_gift is negative (%d); a video gives nothing", gift);
        return 0;
    }
    return gift;
}

engine::ui::Button* findButton(engine::Node* panel, const char* name) {
    auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(panel, name));
    if (button == nullptr) {
        engine::logError("Common: %s has no button \"%s\"", MOVIE_DIALOG_FILE, name);
    }
    return button;
}

}  // namespace

void Common::createMovieDialog(float) {
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(MOVIE_DIALOG_FILE);
    positionFillDefference(root);
    dialogPanel = engine::ui::Helper::seekWidgetByName(root, DIALOG_PANEL);
    if (dialogPanel == nullptr) {
        engine::logError("Common: %s has no panel \"%s\"; the text goes on the root", MOVIE_DIALOG_FILE,
                         DIALOG_PANEL);
        dialogPanel = root;
    }
    closeButton = findButton(dialogPanel, "btnClose");
    engine::ui::Button* yes = findButton(dialogPanel, "btnYes");

    const engine::Size panelSize = dialogPanel->getContentSize();
    engine::Label* label =
        createWithFont(settingText({"dialog", "movie"}, "d", movieGift()), GAME_FONT, TEXT_SIZE);
    setScreenWidth(label, panelSize.width - 40);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::BLACK);
    const bool bitmapFont = GameManager::getInstance()->fontMode == BITMAP_FONT_MODE;
    label->setLineHeight(static_cast<float>(bitmapFont ? TEXT_LINE_HEIGHT : TEXT_LINE_HEIGHT_TRUETYPE));
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    label->setPosition(panelSize.width * 0.5f, panelSize.height * 0.5f + 10);
    dialogPanel->addChild(label);

    // Either press closes the dialog, so both go dead at once: a second press
    // during the fade would start a second video or play a second sound.
    engine::ui::Button* close = closeButton;
    auto disableButtons = [yes, close] {
        if (yes != nullptr)
            yes->setEnabled(false);
        if (close != nullptr)
            close->setEnabled(false);
    };
    if (yes != nullptr) {
        yes->addTouchEventListener(
            [this, root, disableButtons](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                disableButtons();
                hideDialog(root);
                if (!Ads::AdManager::canShowVideo()) {
                    Sounds::playSE(SE_REFUSE);
                    createModalDialog(settingString("dialog", "not_movie"), MESSAGE_FONT_SIZE);
                    return;
                }
                Sounds::playSE(SE_PRESS);
                savedBgmId = keyValueStore->getIntegerForKey(SavedKeys::PLAY_BGM_ID, 0);
                Sounds::stopBgm();
                bgmRestorePending = true;
                movieGiftPending = true;
                Ads::AdManager::showVideo();
            });
    }
    if (close != nullptr) {
        close->addTouchEventListener(
            [this, root, disableButtons](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_CLOSE);
                disableButtons();
                hideDialog(root);
            });
    }

    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, DIALOG_POP_SECONDS);
}

void Common::callMovieDialog(engine::Ref*) {
    engine::logDebug("movie callBack");
    if (movieGiftPending) {
        movieGiftPending = false;
        const int balance = ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY);
        const int gift = movieGift();
        // Held at the largest balance the store can keep instead of wrapping negative.
        const int paid = balance > INT_MAX - gift ? INT_MAX : balance + gift;
        ItemCountStore::setItemCount(SavedKeys::GAME_MONEY_CATEGORY, paid);
        scheduleOnce([this](float dt) { callCreateNormalDialog(dt); }, REWARD_MESSAGE_DELAY,
                     REWARD_MESSAGE_TIMER);
    } else if (rouletteMoviePending) {
        createRouletteDialog();
    }
}

void Common::callCreateNormalDialog(float) {
    createModalDialog(settingText({"dialog", "movie_res"}, "d", movieGift()), MESSAGE_FONT_SIZE);
}
