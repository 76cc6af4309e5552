// The home scene's construction, build and entry.

#include "scenes/MainScene.h"

#include <cstdio>
#include <string>

#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "dialogs/RouletteDraw.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* SQUARE_LAYOUT = "layoutdata/MainSquare.json";
constexpr const char* CLASS_LINE_LAYOUT = "layoutdata/MainClassLine.json";
constexpr const char* LINE_CHARA_EXPORT = "layoutdata/LineChara.ExportJson";
constexpr const char* STAGE_CHARA00_EXPORT = "layoutdata/StageChara00.ExportJson";
constexpr const char* STAGE_CHARA01_EXPORT = "layoutdata/StageChara01.ExportJson";

constexpr float TAP_TARGET_Y = 20;
// The pair stands this far to either side of the window's middle: in a window 640 wide, at x 270
// and 370.
constexpr float STAGE_CHARACTER_OFFSET_X = 50;
constexpr float STAGE_CHARACTER_Y = 110;
constexpr float LINE_CHARACTER_Y = 10;
constexpr int BOOST_TIME_Z = 550;

constexpr const char* ROULETTE_BUTTON_FRAME = "btn_home_roulette.png";
constexpr const char* ROULETTE_ARROW_EXPORT = "layoutdata/ArrowHomeRoulette.ExportJson";
// One full turn takes 360 / 270, about 1.33 seconds.
constexpr float ROULETTE_DEGREES_PER_SECOND = 270;
constexpr float ROULETTE_PRESSED_SCALE = 1.1f;
constexpr int BOOST_SECONDS_LABEL_SIZE = 30;
constexpr int BOOST_SECONDS_LABEL_Z = 5;

// The three times add up to 2.2 seconds: black is reached at 0.5, held until 1.8 and gone at 2.2.
constexpr float ENDING_FADE_IN_SECONDS = 0.5f;
constexpr float ENDING_HOLD_SECONDS = 1.3f;
constexpr float ENDING_FADE_OUT_SECONDS = 0.4f;

// Released classes from which the promotion dialogs are offered.
constexpr int LINE_PROMOTION_CLASSES = 9;
// Both limits are compared with >, so this dialog needs a release count of at least 6 and the line
// dialog one of at least 10. One reincarnation meets either condition whatever the count.
constexpr int APP_PROMOTION_CLASSES = 5;

engine::Size windowSize() {
    return engine::Director::getInstance()->getWinSize();
}

// Every picture collected: the ending is due.
bool allPicturesCollected(engine::UserDefault& store) {
    // Classes are numbered from 1. A picture whose flag was never saved reads as false, and the
    // first one missing settles the answer.
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        if (!store.getBoolForKey(SavedKeys::classPicture(n).c_str(), false)) {
            return false;
        }
    }
    return true;
}

// Returns null after logging when the name is not found; owner only tells the log which layout was
// searched.
engine::ui::Widget* childWidget(engine::Node* parent, const char* name, const char* owner) {
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(parent, name);
    if (widget == nullptr) {
        engine::logError("MainScene: %s has no \"%s\"", owner, name);
    }
    return widget;
}

}  // namespace

// The handlers capture this and so depend on being removed with the layer. The first redraws the
// boost seconds on each notification, the second introduces the wheel when the tutorial ends while
// this scene is alive.
MainScene::MainScene() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(
        this, [this](engine::Ref* object) { updateRouletteCountdown(object); }, "update_roulette_count");
    center->addObserver(
        this, [this](engine::Ref* object) { tutorialEnd(object); }, "tutorial_end");
}

// Common's destructor removes the observers.
MainScene::~MainScene() = default;

engine::Scene* MainScene::createScene() {
    return Common::createSceneWithLayer<MainScene>();
}

// The order matters. The square comes before the class lines, which hang from its lower edge, and
// before the tap target and stage characters, which are its children. Dialogs, the roulette button
// and the tap listener wait for onEnterTransitionDidFinish().
bool MainScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    createTabBar(SceneId::Home);
    buildScrollView();
    buildSquare();
    // A boost may already be running when the scene is built, so its seconds are drawn at once
    // instead of at the next notification. This needs boostTimeImage, which buildSquare() has just
    // set.
    if (keyValueStore->getBoolForKey(SavedKeys::IS_ROULETTE_BOOST, false)) {
        updateRouletteCountdown(nullptr);
        rouletteEffectAnimation();
    }
    buildClassLines();
    buildTapTarget();
    buildStageCharacters();
    winkAnimation();
    if (getReleaseClass() >= 1) {
        createChat();
    }
    positionFillDefference(scrollView);
    addChild(scrollView, Z_CONTENT, TAG_SCROLL_VIEW);
    setClassBtnEvent();
    startEntryStory();
    restoreVisitingGuest();
    return true;
}

void MainScene::buildScrollView() {
    scrollView = createContentScrollView(HOME_INNER_HEIGHT, engine::Color3B(0, 0, 255));
}

void MainScene::buildSquare() {
    square = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(SQUARE_LAYOUT);
    square->setName("square");
    square->setAnchorPoint(engine::Vec2(0, 1));
    // The anchor is the top left corner and y grows upwards, so this pins the square to the top of
    // the scrolled content.
    square->setPosition(0, HOME_INNER_HEIGHT);
    scrollView->addChild(square, Z_BAR);

    engine::ui::Widget* squareImage = childWidget(square, "imgSquare", SQUARE_LAYOUT);
    // The picture is searched for inside imgSquare. If either widget is missing, the member is
    // null and updateRouletteCountdown() does nothing.
    boostTimeImage =
        squareImage != nullptr ? childWidget(squareImage, "imgBoostTime", SQUARE_LAYOUT) : nullptr;
    if (boostTimeImage != nullptr) {
        boostTimeImage->setLocalZOrder(BOOST_TIME_Z);
    }
}

// Stacks one line per class under the square, released or not; the release flag only decides which
// kind of character the line shows.
void MainScene::buildClassLines() {
    const float width = windowSize().width;
    // The square is anchored at its top, so its y less its height is its lower edge. With the
    // square at y 3000 and 800 high, the first line's top is at 2200.
    const float top = square->getPositionY() - square->getContentSize().height;
    engine::ui::LayoutReader* reader = engine::ui::LayoutReader::getInstance();
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        engine::ui::Widget* line = reader->widgetFromJsonFile(CLASS_LINE_LAYOUT);
        line->setAnchorPoint(engine::Vec2(0, 1));
        line->setPosition(0, top - static_cast<float>(n - 1) * line->getContentSize().height);

        engine::ui::Widget* classImage = childWidget(line, "imgClass", CLASS_LINE_LAYOUT);
        // If imgClass is missing, the line itself carries the pictures, so the class still
        // appears.
        engine::Node* holder = classImage != nullptr ? static_cast<engine::Node*>(classImage) : line;

        engine::Sprite* background =
            engine::Sprite::create(indexedName("layoutdata/jpg/stage_lv%02d.jpg", n));
        background->setAnchorPoint(engine::Vec2(0, 0));
        background->setPosition(0, 0);
        holder->addChild(background, 0);

        // A released class gets an animated figure, an unreleased one a still picture. Both end up
        // in the same variable and share position, depth and tag, so a lookup by
        // TAG_LINE_CHARACTER works for either.
        engine::Node* picture = nullptr;
        if (keyValueStore->getBoolForKey(SavedKeys::classRelease(n).c_str(), false)) {
            // The export file has to be registered before an armature can be created from it by
            // name.
            engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(LINE_CHARA_EXPORT);
            engine::Armature* chara = engine::Armature::create("LineChara");
            chara->getAnimation()->play(indexedName("line_chara%02d", n));
            picture = chara;
        } else {
            picture = engine::Sprite::createWithSpriteFrameName(indexedName("chara_%02d.png", n));
        }
        picture->setAnchorPoint(engine::Vec2(0.5f, 0));
        picture->setPosition(width * 0.5f, LINE_CHARACTER_Y);
        holder->addChild(picture, Z_LINE_CHARACTER, TAG_LINE_CHARACTER);

        // The number tells the lines apart: class 3 becomes imgClass03, while the widget inside
        // keeps the plain name imgClass.
        line->setName(indexedName("imgClass%02d", n));
        scrollView->addChild(line, 0);
    }
}

// The same frame is used twice: a sprite on the square, and a button as its child that takes the
// touches. The button has no listener until onEnterTransitionDidFinish().
void MainScene::buildTapTarget() {
    // The picture follows the saved level, with 1 for a new save: level 1 gives tap_01.png.
    const int level = keyValueStore->getIntegerForKey(SavedKeys::FECUNDITY_LEVEL, 1);
    const std::string frame = indexedName("tap_%02d.png", level);
    engine::Sprite* target = engine::Sprite::createWithSpriteFrameName(frame);
    target->setName("tapTarget");
    target->setAnchorPoint(engine::Vec2(0.5f, 0));
    target->setPosition(windowSize().width * 0.5f, TAP_TARGET_Y);

    tapButton = engine::ui::Button::create(frame, "", "", engine::ui::Widget::TextureResType::PLIST);
    tapButton->setName("tapButton");
    tapButton->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Bottom centre on bottom centre: with equal frames the button covers the sprite exactly.
    tapButton->setPosition(target->getContentSize().width * 0.5f, 0);
    target->addChild(tapButton, 0);
    square->addChild(target, Z_SQUARE_BUTTON);
}

// Both figures are children of the square, so their height is measured from its lower edge and
// they scroll along with it.
void MainScene::buildStageCharacters() {
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    const float middle = windowSize().width * 0.5f;

    armatures->addArmatureFileInfo(STAGE_CHARA00_EXPORT);
    engine::Armature* left = engine::Armature::create("StageChara00");
    left->setName("stageChara00");
    left->getAnimation()->play("0");
    left->setAnchorPoint(engine::Vec2(0.5f, 0));
    left->setPosition(middle - STAGE_CHARACTER_OFFSET_X, STAGE_CHARACTER_Y);
    square->addChild(left, Z_STAGE_CHARACTER);
    stageChara00 = left;

    armatures->addArmatureFileInfo(STAGE_CHARA01_EXPORT);
    engine::Armature* right = engine::Armature::create("StageChara01");
    right->setName("stageChara01");
    right->getAnimation()->play("stand");
    right->setAnchorPoint(engine::Vec2(0.5f, 0));
    right->setPosition(middle + STAGE_CHARACTER_OFFSET_X, STAGE_CHARACTER_Y);
    square->addChild(right, Z_STAGE_CHARACTER);
    stageChara01 = right;
}

// The layer's presence under its tag is the only record of a running story used here; there is no
// separate flag to keep in step.
bool MainScene::hasStoryLayer() const {
    return getChildByTag(TAG_STORY_LAYER) != nullptr;
}

// Chooses what the player meets first. The opening talk and the talk after the recollection return
// at once, so neither walkers nor the promotion dialog are added. A class story does not return:
// the walkers still come, and only the dialog is held back.
void MainScene::startEntryStory() {
    GameManager* manager = GameManager::getInstance();
    if (!keyValueStore->getBoolForKey(SavedKeys::SHOW_OPENING_TALK, false)) {
        scenarioStart(ScenarioId::OpeningTalk);
        return;
    }
    if (manager->recollectionFinished) {
        // Cleared before the talk starts, so that it plays for one entry only.
        manager->recollectionFinished = false;
        scenarioStart(ScenarioId::AfterRecollection);
        return;
    }
    // Class 1's story belongs to the tutorial and is never started from here.
    for (int n = 2; n <= CLASS_COUNT; ++n) {
        // Only the lowest released class with an unseen story is served. If classes 2 to 4 are
        // released and 2 has been seen, story 3 starts and 4 waits for a later build of the scene.
        if (keyValueStore->getBoolForKey(SavedKeys::classRelease(n).c_str(), false) &&
            !keyValueStore->getBoolForKey(SavedKeys::showClassScenario(n).c_str(), false)) {
            scenarioStart(n);
            break;
        }
    }
    for (int i = 0; i < ENTRY_WALKERS; ++i) {
        addSquareAnimation();
    }
    // The dialog gives way to a story layer. Because its flag is written only inside this block,
    // an offer held back now can still be made on a later entry.
    if (!hasStoryLayer() &&
        (getReleaseClass() > LINE_PROMOTION_CLASSES ||
         keyValueStore->getIntegerForKey(SavedKeys::REINCARNATION, 0) >= 1) &&
        !keyValueStore->getBoolForKey(SavedKeys::SHOW_LINE_DRESS_DIALOG, false)) {
        // The flag is saved and flushed before the dialog opens, so closing the app over the
        // dialog does not bring it back.
        keyValueStore->setBoolForKey(SavedKeys::SHOW_LINE_DRESS_DIALOG, true);
        keyValueStore->flush();
        createLinePrDialog();
    }
}

// Brings back a guest who was still visiting according to the save. Nothing happens before the
// tutorial is over.
void MainScene::restoreVisitingGuest() {
    if (!keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false) ||
        !keyValueStore->getBoolForKey(SavedKeys::GUEST_NOW, false)) {
        return;
    }
    // The raid count is part of the key under which the guest's class item is stored, so it has to
    // be read first. An absent item gives 0.
    const int raid = keyValueStore->getIntegerForKey(SavedKeys::RAID_COUNT, -1);
    addGuest(keyValueStore->getIntegerForKey(SavedKeys::guestClassItem(raid).c_str(), 0));
}

// Holds back what should not start during the transition. The tap listener is attached last, so
// touches on the tap button have no effect through onTapButton() before this point.
void MainScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    // The ending is due only until it has been seen. The call merely starts the fade, and the
    // steps below it run in the same pass.
    if (allPicturesCollected(*keyValueStore) &&
        !keyValueStore->getBoolForKey(SavedKeys::SHOW_ENDING, false)) {
        runEndingFade();
    }
    openEntryDialog();
    createRouletteButton();
    tapButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onTapButton(sender, type); });
}

// Covers the window in black, starts the ending under that cover and then clears it. The cover
// removes itself at the end of its own sequence, so no member keeps track of it.
void MainScene::runEndingFade() {
    const engine::Size window = windowSize();
    engine::ui::Layout* cover = engine::ui::Layout::create();
    cover->setName("endingFade");
    cover->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    cover->setBackGroundColor(engine::Color3B::BLACK);
    // Starts transparent, so that the fade-in has something to raise and the screen does not turn
    // black at once.
    cover->setOpacity(0);
    cover->setContentSize(window);
    cover->setAnchorPoint(engine::Vec2(0, 1));
    cover->setPosition(0, window.height);
    addChild(cover, Z_FADE);
    // The order hides the switch: the story is started only after the fade-in has finished, and
    // the hold gives it 1.3 seconds before the cover begins to clear.
    cover->runAction(engine::Sequence::create(
        {engine::FadeIn::create(ENDING_FADE_IN_SECONDS),
         engine::CallFunc::create([this] { scenarioStart(ScenarioId::Ending); }),
         engine::DelayTime::create(ENDING_HOLD_SECONDS), engine::FadeOut::create(ENDING_FADE_OUT_SECONDS),
         engine::RemoveSelf::create(true)}));
}

// Opens at most one thing per entry: the tutorial's next story first, then the app promotion, then
// the help for the wheel.
void MainScene::openEntryDialog() {
    const bool tutorialOver = keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false);
    // A tutorial left between its steps picks up here: the StoryDone step leads on to class 1's
    // story, which startEntryStory() leaves out.
    if (!tutorialOver && GameManager::getInstance()->tutorialStep == TutorialStep::StoryDone) {
        scenarioStart(ScenarioId::ClassStory1);
        return;
    }
    if ((getReleaseClass() > APP_PROMOTION_CLASSES ||
         keyValueStore->getIntegerForKey(SavedKeys::REINCARNATION, 0) >= 1) &&
        !keyValueStore->getBoolForKey(SavedKeys::SHOW_APP_RELEASE_DIALOG, false)) {
        createAppPrDialog();
        return;
    }
    if (tutorialOver && !keyValueStore->getBoolForKey(SavedKeys::IS_ROULETTE_HELP_DIALOG, false)) {
        // A player who has not met the wheel yet (the tutorial ended elsewhere,
        // or the app closed over the help): its first close opens the wheel.
        createRouletteHelpDialog();
    }
}

// The seconds of a running wheel boost, on the square's boost-time picture.
void MainScene::updateRouletteCountdown(engine::Ref*) {
    if (boostTimeImage == nullptr) {
        return;
    }
    // When no remaining time has been saved, the full boost length is shown.
    const std::string seconds =
        std::to_string(keyValueStore->getIntegerForKey(SavedKeys::ROULETTE_SEC, ROULETTE_BOOST_SECONDS));
    // The label is made on the first call and found by its tag afterwards, so later calls change
    // only the text and no second label is laid over the first.
    if (auto* label = dynamic_cast<engine::Label*>(boostTimeImage->getChildByTag(TAG_TIME_LABEL))) {
        label->setString(seconds);
        return;
    }
    // The picture is made visible together with its first label.
    boostTimeImage->setVisible(true);
    engine::Label* label = createWithFont(seconds, GAME_FONT, BOOST_SECONDS_LABEL_SIZE);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(71, 66);
    boostTimeImage->addChild(label, BOOST_SECONDS_LABEL_Z, TAG_TIME_LABEL);
}

// The tutorial has just ended on this scene: the wheel is introduced. The
// arrow points at its button until the first press; the help's first close
// opens the wheel.
void MainScene::tutorialEnd(engine::Ref*) {
    // createRouletteButton() adds the arrow only if the tutorial was already over when it ran, so
    // a tutorial that ends later needs it added here.
    addRouletteArrow();
    createRouletteHelpDialog();
}

// Handles the press look first, then decides on release between the wheel and the time-out dialog.
// Before the tutorial is over the button still reacts to the finger but opens nothing.
void MainScene::onRouletteButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    using Type = engine::ui::Widget::TouchEventType;
    // The turning sprite is what grows while the button is held.
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The button is a transparent child of the turning sprite, so scaling the parent is what the
    // player sees. Without a parent the button itself is scaled.
    engine::Node* sprite = button != nullptr && button->getParent() != nullptr ? button->getParent() : button;
    if (type == Type::BEGAN) {
        sprite->setScale(ROULETTE_PRESSED_SCALE);
        return;
    }
    if (type == Type::CANCELED) {
        sprite->setScale(1);
        return;
    }
    if (type != Type::ENDED) {
        return;
    }
    // The size is restored before any of the returns below, so no outcome leaves the sprite
    // enlarged.
    sprite->setScale(1);
    if (!keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false)) {
        return;
    }
    // The arrow goes with the first press accepted after the tutorial, even if that press leads
    // only to the time-out dialog.
    square->removeChildByTag(TAG_ARROW, true);
    // The stored date is only compared for equality with today's. What counts is a change of date,
    // not 24 hours passed.
    const bool thrownToday =
        keyValueStore->getStringForKey(SavedKeys::DAILY_FREE_ROULETTE_DATE, "") == getTodayDate();
    if (keyValueStore->getBoolForKey(SavedKeys::RELEASE_ROULETTE, false)) {
        if (thrownToday) {
            createRouletteTimeOutDialog();
            return;
        }
        // A new day's wheel starts from a count of zero, written out before the dialog opens. A
        // press refused by the date check above leaves the count alone.
        keyValueStore->setIntegerForKey(SavedKeys::DAILY_ROULETTE_COUNT, 0);
        keyValueStore->flush();
        createRouletteDialog();
        return;
    }
    // The first press ever: the count is left as the help dialog's wheel stored it.
    keyValueStore->setBoolForKey(SavedKeys::RELEASE_ROULETTE, true);
    // The flag is flushed before either dialog opens, so from the next press on the branch above
    // applies, even after a restart.
    keyValueStore->flush();
    if (thrownToday) {
        createRouletteTimeOutDialog();
    } else {
        createRouletteDialog();
    }
}

// Builds the wheel's button from two nodes: a sprite that shows the picture and turns without end,
// and a button inside it that takes the touches and turns along.
void MainScene::createRouletteButton() {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(ROULETTE_BUTTON_FRAME);
    sprite->setName("rouletteButton");
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(157, 334);
    square->addChild(sprite, Z_SQUARE_BUTTON);
    sprite->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(1.0f, ROULETTE_DEGREES_PER_SECOND)));
    engine::ui::Button* button =
        engine::ui::Button::create(ROULETTE_BUTTON_FRAME, "", "", engine::ui::Widget::TextureResType::PLIST);
    button->setName("btnHomeRoulette");
    // Transparent rather than invisible, so the button still receives touches while only the
    // sprite's picture is seen.
    button->setOpacity(0);
    button->setAnchorPoint(engine::Vec2(0, 0));
    button->setPosition(0, 0);
    sprite->addChild(button, 0);
    // The arrow is for a player who has finished the tutorial but never pressed the wheel; the
    // first accepted press sets RELEASE_ROULETTE and ends this.
    if (keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false) &&
        !keyValueStore->getBoolForKey(SavedKeys::RELEASE_ROULETTE, false)) {
        addRouletteArrow();
    }
    button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onRouletteButton(sender, type);
    });
}

void MainScene::addRouletteArrow() {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(ROULETTE_ARROW_EXPORT);
    engine::Armature* arrow = engine::Armature::create("ArrowHomeRoulette");
    arrow->setName("rouletteArrow");
    arrow->getAnimation()->playWithIndex(0);
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    arrow->setPosition(157, 425);
    // The arrow hangs on the square and not on the sprite, otherwise it would turn with the wheel.
    // onRouletteButton() removes it from the same parent by this tag.
    square->addChild(arrow, Z_SQUARE_ARROW, TAG_ARROW);
}
