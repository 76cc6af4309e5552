// The wheel's result: the multiplier won, kept as the wheel boost on close
// or traded for a reward video and another throw.

#include <cstdio>
#include <string>

#include "common/Common.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* RESULT_LAYOUT = "layoutdata/DialogRouletteResult.json";
constexpr int WHEEL_MUSIC = 6;
constexpr int BOOST_MUSIC = 7;
constexpr float POP_SECONDS = 0.2f;
constexpr float NUMBER_Y = 370;
constexpr float TEXT_Y = 120;
constexpr float COUNTDOWN_SECONDS = 1.0f;
constexpr float COUNTDOWN_FIRST_DELAY = 0.1f;

// The pattern must hold exactly one int conversion; with 5, "roulette_number%02d.png" gives
// "roulette_number05.png". A name over 63 characters would be cut short by snprintf, not overrun
// the buffer.
std::string indexedFrame(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// Logs a missing widget and still returns null, so each caller decides how to go on without it.
engine::ui::Widget* resultChild(engine::Node* parent, const char* name) {
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(parent, name);
    if (widget == nullptr) {
        engine::logError("Common: %s has no \"%s\"", RESULT_LAYOUT, name);
    }
    return widget;
}

}  // namespace

// Builds the dialog for a multiplier already drawn and wires its two ways out. Nothing is stored
// here: the boost is written only by onRouletteResultClose, so a result traded for a video leaves
// the saved boost as it was.
void Common::createRouletteResultDialog(float multiplier) {
    Sounds::playBgm(WHEEL_MUSIC, true);
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(RESULT_LAYOUT);
    positionFillDefference(root);
    addChild(root, Z_POPUP);
    showDialog(root, POP_SECONDS);
    engine::ui::Widget* panel = resultChild(root, "imgDialog");
    if (panel == nullptr) {
        panel = root;
    }

    // The cast drops the fraction, so 0.5 picks frame 00 and 1 picks frame 01. The choice of group
    // tests the uncut multiplier: 0.5 and 1 go to imgResult01, 2 and up to imgResult00.
    const int n = static_cast<int>(multiplier);
    const bool large = multiplier > 1;
    engine::ui::Widget* group = resultChild(panel, large ? "imgResult00" : "imgResult01");
    if (group != nullptr) {
        group->setVisible(true);
        const float middle = group->getContentSize().width / 2;
        engine::Sprite* number =
            engine::Sprite::createWithSpriteFrameName(indexedFrame("roulette_number%02d.png", n));
        number->setName("resultNumber");
        number->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        number->setPosition(middle, NUMBER_Y);
        group->addChild(number);
        // The large texts are numbered from zero for a multiplier of 2, so 2 to 5 become 00 to 03.
        // The small ones use n as it is.
        const std::string textFrame = large ? indexedFrame("roulette_result00_text%02d.png", n - 2)
                                            : indexedFrame("roulette_result01_text%02d.png", n);
        engine::Sprite* text = engine::Sprite::createWithSpriteFrameName(textFrame);
        text->setName("resultText");
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        text->setPosition(middle, TEXT_Y);
        group->addChild(text);
    }

    auto* movie = dynamic_cast<engine::ui::Button*>(resultChild(panel, "btnMovie"));
    auto* close = dynamic_cast<engine::ui::Button*>(resultChild(panel, "btnClose"));
    if (movie != nullptr) {
        movie->addTouchEventListener([this, root](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) {
                // False because no time-out countdown belongs to this dialog. If no video is
                // ready, the call returns before disabling the buttons, and the result can still
                // be taken with close.
                onRouletteWatchVideo(root, false);
            }
        });
    }
    if (close != nullptr) {
        close->addTouchEventListener(
            [this, root, close, multiplier](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (type == engine::ui::Widget::TouchEventType::ENDED) {
                    onRouletteResultClose(root, close, multiplier);
                }
            });
    }
}

// Turns the result into the running boost: saves it, restarts the countdown under its one key,
// then fades the dialog out. The multiplier comes by value from the listener, which outlives the
// call that built the dialog.
void Common::onRouletteResultClose(engine::Node* root, engine::ui::Button* close, float multiplier) {
    Sounds::playSE(SE_CLOSE);
    Sounds::playBgm(BOOST_MUSIC, true);
    // The video button goes dead too: the result is taken, it cannot also be traded.
    close->setEnabled(false);
    if (auto* movie =
            dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(root, "btnMovie"))) {
        movie->setEnabled(false);
    }
    if (boostTimeImage != nullptr) {
        boostTimeImage->setVisible(true);
    }
    // Multiplier, remaining seconds and active flag are set together before one flush. The seconds
    // are overwritten, not added to, so time left from an earlier boost is lost.
    keyValueStore->setDoubleForKey(SavedKeys::ROULETTE_MAG, multiplier);
    keyValueStore->setIntegerForKey(SavedKeys::ROULETTE_SEC, ROULETTE_BOOST_SECONDS);
    keyValueStore->setBoolForKey(SavedKeys::IS_ROULETTE_BOOST, true);
    keyValueStore->flush();
    updateFecundity();
    // A boost already running starts over with the new multiplier and a full count.
    unschedule("rouletteCountdown");
    schedule([this](float dt) { rouletteCountdown(dt); }, "rouletteCountdown", COUNTDOWN_SECONDS,
             REPEAT_FOREVER, COUNTDOWN_FIRST_DELAY);
    rouletteEffectAnimation();
    hideDialog(root);
}
