// The flower scene's construction, build and entry.

#include "scenes/FlowerScene.h"

#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

namespace {

// The saved flower level fills the %d, so level 3 shows syera_3.png.
constexpr const char* FLOWER_FRAME = "syera_%d.png";
constexpr const char* GAUGE_FRAME = "lifegauge.png";

// A missing widget is logged and returned as null, so callers test the result before they use it.
engine::ui::Widget* childWidget(engine::Node* parent, const char* name) {
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(parent, name);
    if (widget == nullptr) {
        engine::logError("FlowerScene: %s has no \"%s\"", FLOWER_LAYOUT_FILE, name);
    }
    return widget;
}

}  // namespace

// Both handlers capture this, so the observers must not outlive the layer. Posting "init_guest"
// places the waiting guests again, and "flower_luminescence" starts the glow without a direct call
// to this scene.
FlowerScene::FlowerScene() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(
        this, [this](engine::Ref* object) { initGuest(object); }, "init_guest");
    center->addObserver(
        this, [this](engine::Ref* object) { flowerLuminescence(object); }, "flower_luminescence");
}

// The tap-to-close listener is held by the dispatcher, which outlives this
// layer; Common's destructor then removes the observers.
FlowerScene::~FlowerScene() {
    removeTouchEvent();
}

engine::Scene* FlowerScene::createScene() {
    return Common::createSceneWithLayer<FlowerScene>();
}

// The layout comes first: chooseEntry() may start the glow, which hangs on crystalImage, and
// buildGauge() searches flowerLayout.
bool FlowerScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    createTabBar(SceneId::Flower);
    buildFlowerLayout();
    chooseEntry();
    buildGauge();
    addChild(flowerLayout, Z_CONTENT, TAG_FLOWER_LAYOUT);
    // The argument stands for a notification's object, which initGuest() ignores, so null will do
    // here.
    initGuest(nullptr);
    return true;
}

// Without imgCrystal the scene still opens, only without a flower; crystalImage stays null and
// later users have to check it.
void FlowerScene::buildFlowerLayout() {
    flowerLayout = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(FLOWER_LAYOUT_FILE);
    positionFillDefference(flowerLayout);
    crystalImage = childWidget(flowerLayout, "imgCrystal");
    if (crystalImage == nullptr) {
        return;
    }
    // The level is used unclamped: a bloomed flower, one level or more above FLOWER_LEVEL_COUNT,
    // needs a frame of its own.
    const int level = keyValueStore->getIntegerForKey(SavedKeys::FLOWER_LEVEL, 1);
    engine::Sprite* flower = engine::Sprite::createWithSpriteFrameName(indexedName(FLOWER_FRAME, level));
    // The glow uses the same corner anchor on the same parent, which keeps the two aligned.
    flower->setAnchorPoint(engine::Vec2(0, 0));
    crystalImage->addChild(flower);
}

// At most one branch runs, in order of priority: the talk after the Epilogue, the glow of a
// bloomed flower, then the help dialog for a flower that is still growing.
void FlowerScene::chooseEntry() {
    GameManager* manager = GameManager::getInstance();
    const int level = keyValueStore->getIntegerForKey(SavedKeys::FLOWER_LEVEL, 1);
    const bool endingSeen = keyValueStore->getBoolForKey(SavedKeys::SHOW_ENDING, false);
    const bool epilogueSeen = keyValueStore->getBoolForKey(SavedKeys::SHOW_EPILOGUE, false);
    if (manager->epilogueFinished) {
        // The flag is cleared before the talk starts, so the next visit does not play it again.
        manager->epilogueFinished = false;
        scenarioStart(ScenarioId::AfterEpilogue);
    } else if (level > FLOWER_LEVEL_COUNT && endingSeen && !epilogueSeen) {
        flowerLuminescence(nullptr);
    } else if (keyValueStore->getBoolForKey(SavedKeys::FLOWER_TUTORIAL_END, false) &&
               keyValueStore->getBoolForKey(SavedKeys::SHOW_RECOLLECTION, false) && endingSeen &&
               !keyValueStore->getBoolForKey(SavedKeys::FLOWER_HELP_DIALOG, false) &&
               level <= FLOWER_LEVEL_COUNT && !epilogueSeen) {
        createFlowerHelpDialog();
    }
}

// A level equal to FLOWER_LEVEL_COUNT still gets a gauge; only a higher one counts as bloomed and
// hides both the frame and its caption.
void FlowerScene::buildGauge() {
    gaugeFrame = childWidget(flowerLayout, "imgGaugeFrame");
    if (keyValueStore->getIntegerForKey(SavedKeys::FLOWER_LEVEL, 1) > FLOWER_LEVEL_COUNT) {
        // No gauge once bloomed.
        if (engine::Node* caption = childWidget(flowerLayout, "imgGaugeText")) {
            caption->setVisible(false);
        }
        if (gaugeFrame != nullptr) {
            gaugeFrame->setVisible(false);
        }
        return;
    }
    if (gaugeFrame == nullptr) {
        return;
    }
    engine::ProgressTimer* gauge =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(GAUGE_FRAME));
    gauge->setName("flowerGauge");
    gauge->setType(engine::ProgressTimerType::BAR);
    // A change rate of (1, 0) varies only the width, and the midpoint at x 0 fixes the left edge:
    // at 50 percent the left half shows.
    gauge->setBarChangeRate(engine::Vec2(1, 0));
    gauge->setMidpoint(engine::Vec2(0, 0));
    gauge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size frame = gaugeFrame->getContentSize();
    gauge->setPosition(frame.width / 2, frame.height / 2);
    gaugeFrame->addChild(gauge);
    flowerGauge = gauge;
    // No percentage has been set on the new bar; filling it is left to this call.
    updateFlowerGauge();
}

// The tutorial waits until the transition is over. The help dialog in chooseEntry() needs the same
// flag to be true, so a first visit gets the tutorial and not the help.
void FlowerScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
    if (!keyValueStore->getBoolForKey(SavedKeys::FLOWER_TUTORIAL_END, false)) {
        scenarioStart(ScenarioId::FlowerTutorial);
    }
}

void FlowerScene::initGuest(engine::Ref*) {
    placeWaitingFlowerGuests();
}
