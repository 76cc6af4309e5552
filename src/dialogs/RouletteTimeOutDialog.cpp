// The notice that today's free throw is used: a countdown to the device's
// next midnight, and a reward video for one more throw. When the game's day
// (UTC+9) turns, the notice gives way to the new day's wheel.

#include <ctime>
#include <string>

#include "common/Common.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/RouletteDraw.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "platform/AdManager.h"

namespace {

constexpr const char* TIME_OUT_LAYOUT = "layoutdata/DialogRouletteTime.json";
constexpr const char* TIME_OUT_TIMER = "updateRouletteTimeOutDialog";
constexpr float POP_SECONDS = 0.2f;
constexpr int TIME_LABEL_SIZE = 50;
constexpr float TIME_LABEL_WIDTH = 400;
constexpr float TIMER_SECONDS = 1.0f;
constexpr float TIMER_FIRST_DELAY = 0.1f;
constexpr int MESSAGE_FONT_SIZE = 30;

engine::ui::Widget* timeOutChild(engine::Node* parent, const char* name) {
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(parent, name);
    if (widget == nullptr) {
        engine::logError("Common: %s has no \"%s\"", TIME_OUT_LAYOUT, name);
    }
    return widget;
}

}  // namespace

int Common::getTomorrowSec() {
    const int64_t now = engine::Clock::now();
    std::tm midnight = engine::Clock::localTime(now);
    midnight.tm_mday += 1;
    midnight.tm_hour = 0;
    midnight.tm_min = 0;
    midnight.tm_sec = 0;
    // Left to the library: a forced "no daylight saving" would put midnight an
    // hour late all summer in zones that have it.
    midnight.tm_isdst = -1;
    return static_cast<int>(engine::Clock::makeTime(midnight) - now);
}

void Common::createRouletteTimeOutDialog() {
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(TIME_OUT_LAYOUT);
    positionFillDefference(root);
    addChild(root, Z_POPUP, TAG_ROULETTE_TIMEOUT_DIALOG);
    showDialog(root, POP_SECONDS);
    engine::ui::Widget* panel = timeOutChild(root, "imgDialog");
    if (panel == nullptr) {
        panel = root;
    }
    const engine::Size size = panel->getContentSize();
    rouletteTimeOutDay = gameDayNumber(engine::Clock::now());
    engine::Label* label = createWithFont(countdownText(getTomorrowSec()), GAME_FONT, TIME_LABEL_SIZE);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setDimensions(TIME_LABEL_WIDTH / label->getScale(), label->getDimensions().height);
    label->setColor(engine::Color3B::BLACK);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(size.width / 2 + 25, size.height / 2 + 135);
    panel->addChild(label, Z_TIME_OUT_LABEL, TAG_TIME_LABEL);

    auto* movie = dynamic_cast<engine::ui::Button*>(timeOutChild(panel, "btnMovie"));
    auto* close = dynamic_cast<engine::ui::Button*>(timeOutChild(panel, "btnClose"));
    if (movie != nullptr) {
        movie->addTouchEventListener([this, root](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) {
                onRouletteWatchVideo(root, true);
            }
        });
    }
    if (close != nullptr) {
        close->addTouchEventListener(
            [this, root, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (type != engine::ui::Widget::TouchEventType::ENDED) {
                    return;
                }
                Sounds::playSE(SE_CLOSE);
                close->setEnabled(false);
                unschedule(TIME_OUT_TIMER);
                // Tagged no more, so that a new notice opened during the fade is the one found.
                root->setTag(-1);
                hideDialog(root);
            });
    }
    schedule([this](float dt) { updateRouletteTimeOutDialog(dt); }, TIME_OUT_TIMER, TIMER_SECONDS,
             REPEAT_FOREVER, TIMER_FIRST_DELAY);
}

void Common::updateRouletteTimeOutDialog(float) {
    engine::Node* root = getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG);
    if (root == nullptr) {
        unschedule(TIME_OUT_TIMER);
        return;
    }
    const int seconds = getTomorrowSec();
    if (engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, "imgDialog")) {
        if (auto* label = dynamic_cast<engine::Label*>(panel->getChildByTag(TAG_TIME_LABEL))) {
            label->setString(countdownText(seconds));
        }
    }
    // The countdown runs to the device's midnight, but the free throw belongs
    // to the game's UTC+9 day: only a day later than the one the notice
    // opened in, with no throw stored for it, brings the wheel. A clock set
    // back (a countdown that grows) or the device's midnight in another zone
    // is no new day.
    const bool newDay =
        gameDayNumber(engine::Clock::now()) > rouletteTimeOutDay &&
        keyValueStore->getStringForKey(SavedKeys::DAILY_FREE_ROULETTE_DATE, "") != getTodayDate();
    if (newDay) {
        unschedule(TIME_OUT_TIMER);
        root->removeFromParentAndCleanup(true);
        createRouletteDialog();
    }
}

void Common::onRouletteWatchVideo(engine::Node* root, bool stopsTimeOutTimer) {
    Sounds::playSE(SE_PRESS);
    if (!Ads::AdManager::canShowVideo()) {
        Sounds::playSE(SE_REFUSE);
        createModalDialog(settingString("dialog", "not_movie"), MESSAGE_FONT_SIZE);
        return;
    }
    // Both buttons go dead: a second press during the fade would start a second video.
    for (const char* name : {"btnMovie", "btnClose"}) {
        if (auto* button =
                dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(root, name))) {
            button->setEnabled(false);
        }
    }
    savedBgmId = keyValueStore->getIntegerForKey(SavedKeys::PLAY_BGM_ID, 0);
    Sounds::stopBgm();
    rouletteMoviePending = true;
    bgmRestorePending = true;
    Ads::AdManager::showVideo();
    if (stopsTimeOutTimer) {
        unschedule(TIME_OUT_TIMER);
        root->setTag(-1);
    }
    hideDialog(root);
}
