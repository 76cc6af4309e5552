// The daily bonus wheel: one knife throw at a turning wheel of eight
// segments. The result is drawn when the wheel opens; the throw plays it out
// so that the drawn segment stops under the knife.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Common.h"
#include "core/CountArithmetic.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/RouletteDraw.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* WHEEL_LAYOUT = "layoutdata/DialogRoulette.json";
constexpr const char* ARROW_EXPORT = "layoutdata/ArrowDialogRoulette.ExportJson";
constexpr const char* THROWER_EXPORT = "layoutdata/RouletteBilly.ExportJson";
constexpr const char* THROW_AREA_PICTURE = "layoutdata/white.png";
constexpr const char* KNIFE_FRAME = "dialog_roulette_knife.png";
constexpr int WHEEL_MUSIC = 6;
constexpr float POP_SECONDS = 0.2f;
// The wheel turns by 19 steps that shrink by one each, 0.3 s apiece.
constexpr int TURN_STEPS = 19;
// The sum of the shrinking steps, 19 + 18 + ... + 1 = 190. It must change along with TURN_STEPS,
// or the wheel would no longer turn by exactly the drawn amount.
constexpr int TURN_STEP_UNITS = 190;
constexpr float TURN_STEP_SECONDS = 0.3f;
constexpr float STOP_PAUSE_SECONDS = 0.3f;
constexpr float RESULT_PAUSE_SECONDS = 1.5f;
// The wheel's rotation at the throw, and the knife's place on it.
constexpr float THROW_ROTATION = 88;
constexpr int KNIFE_ANGLE_OFFSET = 110;
constexpr float KNIFE_RADIUS = 90;
constexpr double PI = 3.14159265358979323846;

// Logs a missing widget and returns null, so a caller has to test the result. A dynamic_cast of
// that null is null again, which lets the button lookups below share one test.
engine::ui::Widget* wheelChild(engine::Node* parent, const char* name) {
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(parent, name);
    if (widget == nullptr) {
        engine::logError("Common: %s has no \"%s\"", WHEEL_LAYOUT, name);
    }
    return widget;
}

// Counts 0, 1 and 2 have a picture each; any other count, a negative one included, falls back to
// picture 2.
std::string wheelFrame(int throwsToday) {
    char name[32];
    const int picture = throwsToday >= 0 && throwsToday <= 2 ? throwsToday : 2;
    std::snprintf(name, sizeof name, "roulette_roll%02d.png", picture);
    return name;
}

bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

// Stopping first makes the movement start from its beginning even if the armature is still
// playing.
void replay(engine::Armature* armature, const char* movement) {
    armature->getAnimation()->stop();
    armature->getAnimation()->play(movement);
}

}  // namespace

// Every fourth year, except full centuries not divisible by 400: 2024 and 2000 are leap years,
// 1900 is not.
bool Common::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::string Common::getTodayDate() {
    // The offset is added before the date is worked out, so the day changes at the game calendar's
    // midnight and not at the clock's.
    return calendarDateText(engine::Clock::now() + GAME_CALENDAR_OFFSET_SECONDS,
                            [this](int year) { return isLeapYear(year); });
}

// Turns an angle into a segment index and looks up its multiplier for the throw count stored at
// the time of the call. With eight segments of 45 degrees, 100 gives segment 2, and 460 gives 10,
// which wraps to 2 as well.
double Common::getMagnification(float angle) {
    const double steps = std::trunc(static_cast<double>(angle) / ROULETTE_SEGMENT_DEGREES);
    // Also refuses what no int can hold (infinities, NaN), whose conversion is undefined.
    if (!(steps >= 0 && steps < 1e9)) {
        // An angle that names no segment leaves the amount unchanged.
        return 1.0;
    }
    const int segment = static_cast<int>(steps) % ROULETTE_SEGMENTS;
    return rouletteMultiplier(keyValueStore->getIntegerForKey(SavedKeys::DAILY_ROULETTE_COUNT, 0), segment);
}

void Common::createRouletteDialog() {
    // One wheel at a time: a second one (from the help that the open wheel's
    // help button showed, say) would be a second throw on the same count.
    if (getChildByTag(TAG_ROULETTE_DIALOG) != nullptr) {
        engine::logInfo("Common: a wheel is open already; no second one");
        return;
    }
    // Comes after the check above, so a refused call does not restart the music.
    Sounds::playBgm(WHEEL_MUSIC, true);
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(WHEEL_LAYOUT);
    positionFillDefference(root);
    // The tag is what the check at the top looks for, so it has to be set for as long as this
    // wheel can be played.
    addChild(root, Z_POPUP, TAG_ROULETTE_DIALOG);
    showDialog(root, POP_SECONDS);
    engine::ui::Widget* panel = wheelChild(root, "imgDialog");
    // Without the inner panel everything is laid out on the root instead, so the wheel still
    // opens.
    if (panel == nullptr) {
        panel = root;
    }
    const engine::Size size = panel->getContentSize();

    auto* manager = engine::ArmatureDataManager::getInstance();
    manager->addArmatureFileInfo(ARROW_EXPORT);
    engine::Armature* arrow = engine::Armature::create("ArrowDialogRoulette");
    arrow->getAnimation()->playWithIndex(0);
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    arrow->setPosition(size.width / 2 + 10, 65);
    panel->addChild(arrow);

    manager->addArmatureFileInfo(THROWER_EXPORT);
    engine::Armature* thrower = engine::Armature::create("RouletteBilly");
    thrower->getAnimation()->play("default");
    thrower->setAnchorPoint(engine::Vec2(0, 0));
    thrower->setPosition(size.width / 2 + 20, -21);
    panel->addChild(thrower);

    engine::ui::Button* throwArea = engine::ui::Button::create(THROW_AREA_PICTURE);
    throwArea->setName("btnThrow");
    // The button is a picture stretched by these factors and made transparent; it only serves as
    // the touch area around the thrower.
    throwArea->setScaleX(180);
    throwArea->setScaleY(300);
    throwArea->setOpacity(0);
    throwArea->setAnchorPoint(engine::Vec2(0, 0));
    throwArea->setPosition(size.width / 2 + 70, 5);
    panel->addChild(throwArea);

    // Read once and used throughout: for the draw, the picture, the badge, the close button and
    // the count saved after the throw.
    const int throwsToday = keyValueStore->getIntegerForKey(SavedKeys::DAILY_ROULETTE_COUNT, 0);
    const RouletteDraw draw = drawRouletteResult(throwsToday);
    // Degrees per step unit. A turn of 950 gives 950 / 190 = 5, so the throw's steps are 95, 90,
    // ... down to 5 degrees and add up to 950 again.
    const float unit = static_cast<float>(draw.turn) / TURN_STEP_UNITS;

    engine::Sprite* wheel = engine::Sprite::createWithSpriteFrameName(wheelFrame(throwsToday));
    wheel->setName("rouletteWheel");
    wheel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    wheel->setPosition(size.width / 2 + 30, size.height / 2 + 90);
    panel->addChild(wheel);
    if (engine::ui::Widget* badge = wheelChild(panel, "imgBadge")) {
        badge->setVisible(throwsToday != 0);
    }
    // Idles at the speed of the throw's first step, 19 units in 0.3 seconds, so the throw takes
    // over without a jump in speed.
    wheel->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(TURN_STEP_SECONDS, TURN_STEPS * unit)));

    auto* help = dynamic_cast<engine::ui::Button*>(wheelChild(panel, "btnHelp"));
    auto* close = dynamic_cast<engine::ui::Button*>(wheelChild(panel, "btnClose"));
    if (help != nullptr) {
        help->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (isEnded(type)) {
                Sounds::playSE(SE_PRESS);
                createRouletteHelpDialog();
            }
        });
    }
    if (close != nullptr && throwsToday == 0) {
        close->addTouchEventListener(
            [this, root, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (isEnded(type)) {
                    Sounds::playSE(SE_CLOSE);
                    // Dead during the fade, so a second press cannot close twice.
                    close->setEnabled(false);
                    // The root stays in the layer while it fades. Giving up the tag now lets a new
                    // wheel open without being refused because of this one.
                    root->setTag(-1);
                    hideDialog(root);
                }
            });
    } else if (close != nullptr) {
        // A paid throw can only be left by throwing.
        close->setVisible(false);
        close->setEnabled(false);
    }

    // Locals are captured by value because the press comes after this function has returned. The
    // draw is among them, so the throw plays out the result fixed at opening.
    throwArea->addTouchEventListener([=, this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        using Type = engine::ui::Widget::TouchEventType;
        if (type == Type::BEGAN) {
            replay(thrower, "touch");
            return;
        }
        if (type == Type::CANCELED) {
            replay(thrower, "default");
            return;
        }
        if (type != Type::ENDED) {
            return;
        }
        // From here on the sequence owns the dialog: no second throw, no closing and no help until
        // it ends. Close and help can be null if the layout lacks them.
        for (engine::ui::Button* button : {close, help, throwArea}) {
            if (button != nullptr) {
                button->setEnabled(false);
            }
        }
        throwArea->setScale(1);
        replay(thrower, "throw");
        if (engine::ui::Widget* balloon = wheelChild(panel, "imgBalloon")) {
            balloon->removeFromParentAndCleanup(true);
        }
        arrow->removeFromParentAndCleanup(true);

        // The knife lands where the drawn segment comes to rest under it.
        engine::Sprite* knife = engine::Sprite::createWithSpriteFrameName(KNIFE_FRAME);
        knife->setName("rouletteKnife");
        knife->setAnchorPoint(engine::Vec2(0, 0.13f));
        // For a turn of 950 this is (950 + 110) % 360 = 340 degrees, which puts the knife about 85
        // right of the wheel's centre and 31 below it.
        const double angle = ((draw.turn + KNIFE_ANGLE_OFFSET) % 360) * PI / 180;
        const engine::Size wheelSize = wheel->getContentSize();
        knife->setPosition(static_cast<float>(std::cos(angle) * KNIFE_RADIUS + wheelSize.width / 2),
                           static_cast<float>(std::sin(angle) * KNIFE_RADIUS + wheelSize.height / 2));
        // Cancels the wheel's final rotation, so the knife comes to rest unrotated. With a turn of
        // 950 the wheel ends at 88 + 950 = 1038, which is 318, and the knife has -318. It is the
        // wheel's child and turns along until then.
        knife->setRotation(-static_cast<float>((draw.turn + static_cast<int>(THROW_ROTATION)) % 360));
        wheel->addChild(knife);

        // The endless idle turn has to stop first, or it would add to the steps below. The fixed
        // start rotation then makes the wheel end at 88 plus the drawn turn, wherever it was when
        // the knife was thrown.
        wheel->stopAllActions();
        wheel->setRotation(THROW_ROTATION);
        std::vector<engine::FiniteTimeAction*> steps;
        // Each step takes the same time but turns one unit less, which slows the wheel down over
        // 19 * 0.3 = 5.7 seconds.
        for (int k = TURN_STEPS; k >= 1; --k) {
            steps.push_back(engine::RotateBy::create(TURN_STEP_SECONDS, static_cast<float>(k) * unit));
        }
        steps.push_back(engine::DelayTime::create(STOP_PAUSE_SECONDS));
        // Runs 6.0 seconds after the throw, once the wheel has rested for 0.3. The new count and
        // today's date are flushed together.
        steps.push_back(engine::CallFunc::create([this, thrower, throwsToday] {
            keyValueStore->setIntegerForKey(SavedKeys::DAILY_ROULETTE_COUNT, addClampedInt(throwsToday, 1));
            keyValueStore->setStringForKey(SavedKeys::DAILY_FREE_ROULETTE_DATE, getTodayDate());
            keyValueStore->flush();
            replay(thrower, "end");
        }));
        steps.push_back(engine::DelayTime::create(RESULT_PAUSE_SECONDS));
        // Shows the result 1.5 seconds later. The multiplier comes from the draw and not from
        // getMagnification, which would use the count that has just gone up.
        steps.push_back(engine::CallFunc::create([this, root, draw] {
            root->setTag(-1);
            hideDialog(root);
            createRouletteResultDialog(static_cast<float>(draw.multiplier));
        }));
        wheel->runAction(engine::Sequence::createWithVector(steps));
    });
}
