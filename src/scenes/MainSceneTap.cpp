// The tap on the home square: count by hand, the first tutorial step, the
// class-tab badge at a lamp's threshold, the rising label and one more walker.

#include <algorithm>
#include <string>

#include "core/CountArithmetic.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "scenes/MainScene.h"

namespace {

constexpr int RISING_LABEL_SIZE = 30;
constexpr int RISING_LABEL_Z = 1;
constexpr float RISING_LABEL_OFFSET_X = 10;
constexpr float RISING_LABEL_Y = 80;
constexpr float RISING_SECONDS = 3.0f;
constexpr float RISING_DISTANCE = 80;
// Where the tutorial arrow points once the taps are done: class 1's level-up button.
constexpr float ARROW_DOWN_ROTATION = 180;
constexpr float ARROW_LEVEL_UP_X = 586;
constexpr float ARROW_LEVEL_UP_Y = -5;
constexpr int CLASS_TAB = SceneId::Class;

}  // namespace

void MainScene::onTapButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    GameManager* manager = GameManager::getInstance();
    const bool tutorialOver = keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false);
    if (!tutorialOver && manager->tutorialStep != TutorialStep::Tap) {
        return;
    }
    Sounds::playSE(SE_TAP);

    const int level = keyValueStore->getIntegerForKey(SavedKeys::FECUNDITY_LEVEL, 1);
    const int64_t value = settingInt64Text({"production", level, "value"});

    engine::UserDefault& store = *keyValueStore;
    addToSavedCount(store, SavedKeys::CURRENT_COUNT, value);
    addToSavedCount(store, SavedKeys::TAP_FECUNDITY_COUNT, value);
    addToSavedCount(store, SavedKeys::TOTAL_COUNT, value);
    const int64_t taps = addToSavedCount(store, SavedKeys::TAP_COUNT, 1);
    store.flush();

    if (taps == TUTORIAL_TAP_GOAL && !tutorialOver) {
        if (engine::Node* arrow = square->getChildByTag(TAG_ARROW)) {
            arrow->setRotation(ARROW_DOWN_ROTATION);
            arrow->setPosition(ARROW_LEVEL_UP_X, ARROW_LEVEL_UP_Y);
        }
        manager->tutorialStep = TutorialStep::AddMembers;
    }

    // Only the tap that reaches a higher lamp's threshold exactly raises the badge.
    // Held to the lamps: a damaged level must neither wrap nor start the walk
    // billions of lamps below the first.
    for (int lamp = std::clamp(level, 0, LAMP_COUNT) + 1; lamp <= LAMP_COUNT; ++lamp) {
        if (taps == settingInt({"production", lamp, "unlock"})) {
            addBatch(CLASS_TAB);
        }
    }

    engine::Label* label = createWithFont("+" + numberFormat(value, ""), GAME_FONT, RISING_LABEL_SIZE);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::WHITE);
    label->setPosition(tapButton->getContentSize().width * 0.5f + RISING_LABEL_OFFSET_X, RISING_LABEL_Y);
    tapButton->addChild(label, RISING_LABEL_Z, TAG_RISING_LABEL);
    engine::ui::Button* button = tapButton;
    // The labels rise for the same time, so the oldest one is the one whose rise just ended.
    label->runAction(engine::Spawn::create(
        {engine::FadeOut::create(RISING_SECONDS),
         engine::Sequence::create(engine::MoveBy::create(RISING_SECONDS, engine::Vec2(0, RISING_DISTANCE)),
                                  engine::CallFunc::create([button] {
                                      if (engine::Node* oldest = button->getChildByTag(TAG_RISING_LABEL)) {
                                          oldest->removeFromParentAndCleanup(true);
                                      }
                                  }))}));

    addSquareAnimation();
    scrollView->setFocused(true);
}
