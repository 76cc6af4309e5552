// The ten class lines of the home scene: their set-up at build, the class
// headings (name, members, production) and the release effect.

#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/FormatSignature.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SettingsLimits.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "scenes/ClassHeadingFit.h"
#include "scenes/MainScene.h"

namespace {

constexpr const char* LINE_CHARA_EXPORT = "layoutdata/LineChara.ExportJson";
constexpr const char* HEADING_ICON_FRAME = "headline_unit.png";

constexpr int HEADING_FONT_SIZE = 20;
constexpr int HEADING_LABEL_Z = 1;
constexpr int HEADING_ICON_Z = 5;
constexpr float HEADING_Y = 58;
constexpr float HEADING_LEFT_X = 50;
// The right label ends this far from the right edge of "imgStatus".
constexpr float HEADING_RIGHT_MARGIN = 40;
// The cast makes this a floating-point division; fitClassHeading gets the result along with the
// nodes of a heading.
constexpr float HEADING_SCALE = static_cast<float>(HEADING_FONT_SIZE) / BITMAP_FONT_SIZE;

constexpr float LINE_CHARACTER_Y = 10;
constexpr float LOCK_SLIDE_DISTANCE = 380;
constexpr float LOCK_SLIDE_SECONDS = 1.5f;
constexpr int CLASS_TAB_BADGE = 3;

// Logs a missing part with its line number and returns null; the callers then go on without that
// part.
engine::ui::Widget* childWidget(engine::Node* parent, const char* name, int n) {
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(parent, name);
    if (widget == nullptr) {
        engine::logError("MainScene: class line %d has no \"%s\"", n, name);
    }
    return widget;
}

engine::Label* headingLabel(const std::string& text, const engine::Vec2& anchor,
                            engine::TextHAlignment alignment) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, HEADING_FONT_SIZE);
    label->setColor(engine::Color3B::BLACK);
    label->setAnchorPoint(anchor);
    label->setAlignment(alignment);
    return label;
}

}  // namespace

std::string MainScene::headingLeftText(const std::string& name, int members) {
    // The signature "s d" names the values in the order they are passed, a string and then an
    // integer. Signature and arguments have to be changed together.
    return settingText({"classes", "head_left"}, "s d", name.c_str(), members);
}

std::string MainScene::headingLeftTextWithUnit(const std::string& name, int members,
                                               const std::string& unit) {
    // The unit is offered as a third value; the designers' text may use it or not.
    const engine::Value* value = findSetting(GameManager::getInstance()->settings, {"classes", "head_left"});
    // The text is checked for kind and for the three values before it is used as a format, because
    // the settings supply it and a mismatch would read wrong arguments. A text that fails goes to
    // headingLeftText with two values.
    if (value != nullptr && settingHasKind(*value, SettingKind::String) &&
        formatTakes(value->asString(), "s d s")) {
        return formatChecked(value->asString(), "s d s", "settings classes/head_left", name.c_str(), members,
                             unit.c_str());
    }
    return headingLeftText(name, members);
}

std::string MainScene::headingRightText(double production) {
    const std::string amount = numberFormatDouble(production, "");
    return settingText({"classes", "head_right"}, "s", amount.c_str());
}

// Looks in two steps: for class 3 the scroll view's child "imgClass03", then the "imgClass" inside
// it. A missing step is logged and gives null, also while there is no scroll view yet.
engine::ui::Widget* MainScene::classLineImage(int n) const {
    const std::string name = indexedName("imgClass%02d", n);
    engine::Node* line = scrollView != nullptr ? scrollView->getChildByName(name) : nullptr;
    if (line == nullptr) {
        engine::logError("MainScene: no class line \"%s\"", name.c_str());
        return nullptr;
    }
    return childWidget(line, "imgClass", n);
}

double MainScene::classProduction(int n) const {
    const int members = keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
    // The doubling starts with the member that reaches DOUBLE_MEMBERS and applies to the whole
    // class, not just to the members beyond it.
    const double doubling = members >= DOUBLE_MEMBERS ? 2 : 1;
    const double item = keyValueStore->getBoolForKey(SavedKeys::classItem(n).c_str(), false)
                            ? settingNumber({"item", "class", "mag"}, 0, MAX_SETTING_FACTOR)
                            : 1;
    // With 100 members, a fecundity of 4, the doubling reached and an item factor of 3 this gives
    // 100 * 4 * 2 * 3 = 2400. Without members the result is 0.
    return members * settingNumber({"classes", n, "fecundity"}, 0, MAX_SETTING_PRODUCTION) * doubling * item;
}

// The map belongs to the dialog opened last, and n counts just for the fallback. Callers have to
// pass the class of that dialog, or the heading of one line gets the name of another.
std::string MainScene::openClassName(int n) const {
    const engine::Value* name = findSetting(classSettings, {"name"});
    if (name != nullptr && settingHasKind(*name, SettingKind::String)) {
        return name->asString();
    }
    return settingString("classes", n, "name");
}

// Sets up the lines once the scroll view is there. A line or part that is missing is skipped, so
// the remaining lines still get their buttons.
void MainScene::setClassBtnEvent() {
    const bool tutorialOver = keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false);
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        engine::ui::Widget* classImage = classLineImage(n);
        if (classImage == nullptr) {
            continue;
        }
        const int members = keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
        engine::ui::Widget* lockLeft = childWidget(classImage, "imgLockLeft", n);
        engine::ui::Widget* lockRight = childWidget(classImage, "imgLockRight", n);
        for (engine::ui::Widget* lock : {lockLeft, lockRight}) {
            if (lock != nullptr) {
                // The locks lie above the character and the status bar, while the level-up button
                // gets the next higher order so that a closed lock does not cover it.
                lock->setLocalZOrder(Z_LINE_LOCK);
            }
        }
        // A released line loses its locks and gets heading and queue figures. An unreleased one
        // keeps the locks and has no heading until setClassesLabelHead builds it.
        if (members >= 1) {
            for (engine::ui::Widget* lock : {lockLeft, lockRight}) {
                if (lock != nullptr) {
                    lock->setVisible(false);
                }
            }
            setHeadingLabel(n);
            // Three members give three figures, 25 give seven. Members bought later add one figure
            // per purchase in onAddMemberButton, beyond this limit.
            const int figures = members < MAX_BUILD_QUEUE_FIGURES ? members : MAX_BUILD_QUEUE_FIGURES;
            for (int i = 0; i < figures; ++i) {
                addLineChara(n);
            }
        }
        auto* levelUp = dynamic_cast<engine::ui::Button*>(childWidget(classImage, "btnLvUp", n));
        // The cast gives null for a missing widget as well as for one that is no button, so one
        // test covers both.
        if (levelUp == nullptr) {
            continue;
        }
        levelUp->setLocalZOrder(Z_LINE_LEVEL_UP);
        if (n == 1 && !tutorialOver) {
            levelUp->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onLevelUpButton(sender, type);
                });
        } else {
            // The class number is captured by value, since the loop has moved on by the time the
            // button is pressed.
            levelUp->addTouchEventListener(
                [this, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onLevelUpButton(sender, type, n);
                });
        }
    }
}

void MainScene::setHeadingLabel(int n) {
    const int members = keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
    // The name is read by class number and not through openClassName, because this runs for line
    // after line at build with no dialog open.
    placeHeading(n, headingLeftText(settingString("classes", n, "name"), members),
                 headingRightText(classProduction(n)));
}

// The heading right after a release. Unlike setHeadingLabel it offers the unit to the left text
// and takes the name from the open dialog's settings.
void MainScene::setClassesLabelHead(int n) {
    const int members = keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
    const std::string className = openClassName(n);
    // One member's production, as the class has just been released: the
    // power-up factor shows from the next member on.
    placeHeading(n, headingLeftTextWithUnit(className, members, settingString("common", "class_unit")),
                 headingRightText(settingNumber({"classes", n, "fecundity"}, 0, MAX_SETTING_PRODUCTION)));
}

// Puts two labels and two icons on "imgStatus", tagged so that refreshHeading can change them
// later without building them again.
void MainScene::placeHeading(int n, const std::string& leftText, const std::string& rightText) {
    engine::ui::Widget* classImage = classLineImage(n);
    engine::ui::Widget* status = classImage != nullptr ? childWidget(classImage, "imgStatus", n) : nullptr;
    if (status == nullptr) {
        return;
    }
    status->setLocalZOrder(Z_LINE_STATUS);
    // A heading built again replaces the old one instead of drawing over it.
    for (int tag : {TAG_HEADING_LEFT, TAG_HEADING_RIGHT, TAG_COUNT_ICON, TAG_RATE_ICON}) {
        status->removeChildByTag(tag, true);
    }

    engine::Label* left = headingLabel(leftText, engine::Vec2(0, 0.5f), engine::TextHAlignment::LEFT);
    // The left label grows to the right from x 50. The right label is anchored at its right edge
    // and grows to the left: on a status bar 640 wide it ends at 600.
    left->setPosition(HEADING_LEFT_X, HEADING_Y);
    status->addChild(left, HEADING_LABEL_Z, TAG_HEADING_LEFT);

    engine::Sprite* countIcon = engine::Sprite::createWithSpriteFrameName(HEADING_ICON_FRAME);
    countIcon->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The icons get just a height here; the fitting at the end takes all four nodes, once they
    // have their texts.
    countIcon->setPositionY(HEADING_Y);
    status->addChild(countIcon, HEADING_ICON_Z, TAG_COUNT_ICON);

    engine::Label* right = headingLabel(rightText, engine::Vec2(1, 0.5f), engine::TextHAlignment::RIGHT);
    right->setPosition(status->getContentSize().width - HEADING_RIGHT_MARGIN, HEADING_Y);
    status->addChild(right, HEADING_LABEL_Z, TAG_HEADING_RIGHT);

    engine::Sprite* rateIcon = engine::Sprite::createWithSpriteFrameName(HEADING_ICON_FRAME);
    rateIcon->setAnchorPoint(engine::Vec2(0, 0.5f));
    rateIcon->setPositionY(HEADING_Y);
    status->addChild(rateIcon, HEADING_ICON_Z, TAG_RATE_ICON);
    fitClassHeading({left, countIcon, right, rateIcon}, HEADING_SCALE);
}

// Changes the texts in place, which spares a purchase the rebuilding of four nodes.
void MainScene::refreshHeading(int n, const std::string& leftText, const std::string& rightText) {
    engine::ui::Widget* classImage = classLineImage(n);
    engine::ui::Widget* status = classImage != nullptr ? childWidget(classImage, "imgStatus", n) : nullptr;
    if (status == nullptr) {
        return;
    }
    auto* left = dynamic_cast<engine::Label*>(status->getChildByTag(TAG_HEADING_LEFT));
    auto* right = dynamic_cast<engine::Label*>(status->getChildByTag(TAG_HEADING_RIGHT));
    engine::Node* countIcon = status->getChildByTag(TAG_COUNT_ICON);
    engine::Node* rateIcon = status->getChildByTag(TAG_RATE_ICON);
    // One missing node is enough to build the heading anew; placeHeading removes the remaining
    // ones by tag first, so nothing is doubled.
    if (left == nullptr || right == nullptr || countIcon == nullptr || rateIcon == nullptr) {
        // Every released class has its heading by now; build it rather than show none.
        engine::logWarn("MainScene: class line %d had no heading to refresh", n);
        placeHeading(n, leftText, rightText);
        return;
    }
    left->setString(leftText);
    right->setString(rightText);
    // Fitted after both texts are set, because their widths change with the numbers.
    fitClassHeading({left, countIcon, right, rateIcon}, HEADING_SCALE);
}

// Plays the release of class pendingScenarioId: the character is put behind the locks, the halves
// slide apart, and the profile dialog opens at the end. The caller sets the id first.
void MainScene::releaseAnimation() {
    const int n = pendingScenarioId;
    // The number goes into widget and animation names below, so a value outside the classes stops
    // here.
    if (n < 1 || n > CLASS_COUNT) {
        engine::logWarn("MainScene: no released class to animate (%d)", n);
        return;
    }
    Sounds::playSE(SE_CLASS_RELEASE);
    // Releasing the last class after at least one reincarnation makes the next one possible. This
    // is saved before the line is looked up, so a missing line or an interrupted animation does
    // not lose it.
    if (keyValueStore->getIntegerForKey(SavedKeys::REINCARNATION, 0) > 0 && n == CLASS_COUNT) {
        keyValueStore->setBoolForKey(SavedKeys::REINCARNATION_POSSIBLE, true);
        keyValueStore->flush();
    }

    engine::ui::Widget* classImage = classLineImage(n);
    if (classImage == nullptr) {
        return;
    }
    // Takes away a character left from an earlier run, so that two never stand on the line.
    classImage->removeChildByTag(TAG_LINE_CHARACTER, true);
    // The export has to be registered before the armature is created by its name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(LINE_CHARA_EXPORT);
    engine::Armature* chara = engine::Armature::create("LineChara");
    chara->getAnimation()->play(indexedName("line_chara%02d", n));
    chara->setAnchorPoint(engine::Vec2(0.5f, 0));
    chara->setPosition(engine::Director::getInstance()->getWinSize().width * 0.5f, LINE_CHARACTER_Y);
    // Placed under the status bar and the locks, so the sliding halves uncover the character.
    classImage->addChild(chara, Z_LINE_CHARACTER, TAG_LINE_CHARACTER);

    // Holds its own copy of n, because pendingScenarioId may have changed by the time the slide
    // ends.
    auto opened = [this, n] {
        Sounds::stopSe(SE_CLASS_RELEASE);
        createProfileDialog(n);
        addBatch(CLASS_TAB_BADGE);
    };
    engine::ui::Widget* lockLeft = childWidget(classImage, "imgLockLeft", n);
    engine::ui::Widget* lockRight = childWidget(classImage, "imgLockRight", n);
    if (lockRight != nullptr) {
        // Both halves move 380 in 1.5 s, in opposite directions. The callback hangs on the left
        // one alone, so the profile opens once and not per half.
        lockRight->runAction(
            engine::MoveBy::create(LOCK_SLIDE_SECONDS, engine::Vec2(LOCK_SLIDE_DISTANCE, 0)));
    }
    if (lockLeft != nullptr) {
        lockLeft->runAction(engine::Sequence::create(
            engine::MoveBy::create(LOCK_SLIDE_SECONDS, engine::Vec2(-LOCK_SLIDE_DISTANCE, 0)),
            engine::CallFunc::create(opened)));
    } else {
        // Without its left half the line still owes the player the profile.
        runAction(engine::Sequence::create(engine::DelayTime::create(LOCK_SLIDE_SECONDS),
                                           engine::CallFunc::create(opened)));
    }
}
