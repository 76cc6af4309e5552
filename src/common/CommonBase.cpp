// The frame every scene gets from Common: construction, observers, sheets,
// walk animations, music, the interstitial background and small helpers.

#include <cstdio>
#include <vector>

#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "platform/AdManager.h"
#include "platform/AdfurikunStub.h"

namespace {

// Every id except Launch and Story counts as a play scene, so a newly added scene gets the
// navigation bar, the countdowns, the walk animations and the guest timers unless it is excluded
// here.
bool isPlayScene(int sceneId) {
    return sceneId != SceneId::Launch && sceneId != SceneId::Story;
}

}  // namespace

// The order matters. animationCache must be set before animationInit() and keyValueStore before
// the first saved flag is read, which setBgm() and startGuestTimers() also do. imagePreload()
// comes ahead of animationInit() so that frames from this scene's sheets can already be found by
// name.
Common::Common() {
    animationCache = &engine::AnimationCache::getInstance();
    imagePreload();
    keyValueStore = engine::UserDefault::getInstance();
    registerObservers();

    const int sceneId = GameManager::getInstance()->sceneId;
    if (isPlayScene(sceneId)) {
        createNaviBar();
        // The countdown is started only if a boost was still stored when this scene was built. The
        // key holds which boost runs, with NO_BOOST_KEY for none, and the seconds left are saved
        // separately.
        if (keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY) != NO_BOOST_KEY) {
            schedule([this](float dt) { boostItemTimeCount(dt); }, "boostItemTimeCount", 1.0f, REPEAT_FOREVER,
                     1.0f);
        }
        // The first wheel-boost tick comes after 0.1 s, against a full second for the item boost
        // above; after that both tick once a second.
        if (keyValueStore->getBoolForKey(SavedKeys::IS_ROULETTE_BOOST, false)) {
            schedule([this](float dt) { rouletteCountdown(dt); }, "rouletteCountdown", 1.0f, REPEAT_FOREVER,
                     0.1f);
        }
        animationInit();
    }
    setBgm();
    startGuestTimers();

    Adfurikun::ADFMovieReward::setDelegate(MOVIE_REWARD_APP_ID, this);
    Ads::AdManager::hideInterstitialAd();
}

// The observers and timers registered by this class capture a bare this, so the layer has to leave
// the notification center before it goes. Otherwise a later post would call into a destroyed
// object.
Common::~Common() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The tap-to-close listener outlives scenes in the dispatcher and calls this layer.
    removeTouchEvent();
    Adfurikun::ADFMovieReward::clearDelegate(this);
}

// These names are the contract with the posting side. The confirm dialog, for example, posts
// whatever name it was given, so a dialog created with "reincarnation" ends up in reincarnation()
// here. Renaming one side alone silently breaks the link.
void Common::registerObservers() {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(
        this, [this](engine::Ref* o) { showInterstitialBackground(o); }, "interstitial_show");
    center->addObserver(
        this, [this](engine::Ref* o) { hideInterstitialBackground(o); }, "interstitial_hide");
    center->addObserver(
        this, [this](engine::Ref* o) { interstitialClickCallback(o); }, "interstitial_click");
    center->addObserver(
        this, [this](engine::Ref* o) { callMovieDialog(o); }, "movie_show");
    center->addObserver(
        this, [this](engine::Ref* o) { reincarnation(o); }, "reincarnation");
}

// Guest timers need a finished tutorial and a play scene, and stay off once the recollection or
// the epilogue is finished. On a new save TUTORIAL_END reads false, so nothing is scheduled.
void Common::startGuestTimers() {
    const GameManager* manager = GameManager::getInstance();
    if (!keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false) || !isPlayScene(manager->sceneId) ||
        manager->recollectionFinished || manager->epilogueFinished) {
        return;
    }
    // Exactly one of the two guest countdowns is started: towards leaving while a guest is
    // present, towards the next visit otherwise.
    if (keyValueStore->getBoolForKey(SavedKeys::GUEST_NOW, false)) {
        schedule([this](float dt) { guestGoHomeCountDown(dt); }, "guestGoHomeCountDown", 1.0f, REPEAT_FOREVER,
                 0.1f);
    } else {
        schedule([this](float dt) { guestCountDown(dt); }, "guestCountDown", 1.0f, REPEAT_FOREVER, 0.1f);
    }
    // Both limits must still be open: fewer than MAX_FLOWER_GUESTS counted and a level below
    // FLOWER_BLOOM_LEVEL. A save without these keys reads as count 0 and level 1. The check runs
    // every 5 s, first after 5 s.
    if (keyValueStore->getIntegerForKey(SavedKeys::FLOWER_GUEST_COUNT, 0) < MAX_FLOWER_GUESTS &&
        keyValueStore->getIntegerForKey(SavedKeys::FLOWER_LEVEL, 1) < FLOWER_BLOOM_LEVEL) {
        schedule([this](float dt) { addGuestFlower(dt); }, "addGuestFlower", 5.0f, REPEAT_FOREVER, 5.0f);
    }
}

engine::Scene* Common::createScene() {
    return engine::Scene::create();
}

void Common::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
}

void Common::onExit() {
    engine::Layer::onExit();
}

void Common::onExitTransitionDidStart() {
    // The next scene picks both countdowns up from the saved seconds as soon
    // as it is built; this scene's must not go on beside them during a fade
    // (the reincarnation's 2 s), or a boost would lose those seconds twice.
    unschedule("boostItemTimeCount");
    unschedule("rouletteCountdown");
    engine::Layer::onExitTransitionDidStart();
}

// Loads only the sheets the current scene needs; scenes not in the switch load none. The lists are
// static, so they are built once, and they hold pointers to string literals, which live as long as
// the program.
void Common::imagePreload() {
    static const std::vector<const char*> none;
    static const std::vector<const char*> home = {
        "layoutdata/classes/classes.plist", "layoutdata/common/memo.plist",
        "layoutdata/common/memories.plist", "layoutdata/common/namelist_chara.plist"};
    static const std::vector<const char*> classes = {
        "layoutdata/classes/classes.plist",      "layoutdata/classes/class_icon.plist",
        "layoutdata/common/namelist_lamp.plist", "layoutdata/common/namelist_chara.plist",
        "layoutdata/common/memo.plist",          "layoutdata/common/button_box.plist"};
    static const std::vector<const char*> shop = {
        "layoutdata/item/item_dialog.plist", "layoutdata/common/namelist_item.plist",
        "layoutdata/common/namelist_t_item.plist", "layoutdata/common/memories.plist",
        "layoutdata/common/button_box.plist"};
    static const std::vector<const char*> record = {"layoutdata/classes/class_icon.plist",
                                                    "layoutdata/common/button_box.plist"};

    // Starting at the empty list keeps the pointer valid for scenes without a case, so the loop
    // below needs no null check.
    const std::vector<const char*>* sheets = &none;
    switch (GameManager::getInstance()->sceneId) {
        case SceneId::Home:
            sheets = &home;
            break;
        case SceneId::Class:
            sheets = &classes;
            break;
        case SceneId::Shop:
            sheets = &shop;
            break;
        case SceneId::Record:
            sheets = &record;
            break;
        default:
            break;
    }
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : *sheets) {
        cache.addSpriteFramesWithFile(sheet);
    }
}

// Builds one looping-ready walk per class in the shared cache. For n = 3 the name is
// "class03_walk" and the frames are "03chara_a.png" and "03chara_b.png".
void Common::animationInit() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        const std::string name = indexedName("class%02d_walk", n);
        // The cache is shared between scenes, so a walk made by an earlier scene is kept. One that
        // could not be made is not recorded anywhere and is tried again when the next play scene
        // is built.
        if (animationCache->getAnimation(name) != nullptr) {
            continue;
        }
        std::vector<engine::SpriteFrame*> walk;
        for (const char* pattern : {"%02dchara_a.png", "%02dchara_b.png"}) {
            if (engine::SpriteFrame* frame = frames.getSpriteFrameByName(indexedName(pattern, n))) {
                walk.push_back(frame);
            }
        }
        // One missing frame still gives a one-frame animation; only a class with neither frame is
        // skipped, and the loop goes on with the others.
        if (walk.empty()) {
            engine::logWarn("Common: no walk frames for class %d; \"%s\" not made", n, name.c_str());
            continue;
        }
        // Each frame stays for 0.5 s, so a full two-frame step takes 1 s.
        engine::Animation* animation = engine::Animation::create(walk, 0.5f);
        animation->setRestoreOriginalFrame(true);
        animationCache->addAnimation(animation, name);
    }
}

// Picks the track from the scene first and the saved flags second. It runs when a scene is built
// and again from rouletteCountdown(), which must clear IS_ROULETTE_BOOST before calling, or track
// 7 would be chosen again.
void Common::setBgm() {
    const int playing = keyValueStore->getIntegerForKey(SavedKeys::PLAY_BGM_ID, 0);
    switch (GameManager::getInstance()->sceneId) {
        case SceneId::Launch:
            return;
        case SceneId::Story:
            Sounds::playBgm(3, true);
            return;
        case SceneId::Flower:
            // The comparison with the saved track id keeps music that is already running from
            // starting over.
            if (playing != 4)
                Sounds::playBgm(4, true);
            return;
        default:
            break;
    }
    const bool rouletteBoost = keyValueStore->getBoolForKey(SavedKeys::IS_ROULETTE_BOOST, false);
    // Until the opening talk has been shown, track 2 wins even over a wheel boost. After that, a
    // boost selects 7 and everything else 1; with 7 saved as playing and no boost left, track 1
    // starts.
    if (!keyValueStore->getBoolForKey(SavedKeys::SHOW_OPENING_TALK, false)) {
        Sounds::playBgm(2, true);
    } else if (rouletteBoost) {
        if (playing != 7)
            Sounds::playBgm(7, true);
    } else if (playing != 1) {
        Sounds::playBgm(1, true);
    }
}

void Common::showInterstitialBackground(engine::Ref*) {
    // The tag marks the background as present, so a repeated "interstitial_show" does not stack a
    // second one on this layer.
    if (getChildByTag(TAG_INTERSTITIAL_BACKGROUND) != nullptr) {
        return;
    }
    engine::ui::Widget* background =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile("layoutdata/InterstitialLayer.json");
    positionFillDefference(background);
    addChild(background, Z_INTERSTITIAL_BACKGROUND, TAG_INTERSTITIAL_BACKGROUND);
    if (auto* close =
            dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(background, "btnClose"))) {
        // The button only asks the ad to hide. The background itself is taken away by
        // hideInterstitialBackground() when "interstitial_hide" is posted. The listener captures
        // nothing, so it does not depend on this layer.
        close->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) {
                Ads::AdManager::hideInterstitialAd();
            }
        });
    } else {
        engine::logWarn("Common: InterstitialLayer.json has no button \"btnClose\"");
    }
}

void Common::hideInterstitialBackground(engine::Ref*) {
    removeChildByTag(TAG_INTERSTITIAL_BACKGROUND, true);
}

void Common::interstitialClickCallback(engine::Ref*) {}

void Common::showInterstitial(int) {}

// Pins the node's top-left corner to the top-left of the window: in a window 1136 high the node's
// top sits at y = 1136. A layout of another height therefore leaves its gap or overhang at the
// bottom.
void Common::positionFillDefference(engine::Node* node) {
    node->setAnchorPoint(engine::Vec2(0, 1));
    node->setPosition(0, engine::Director::getInstance()->getWinSize().height);
}

// PLIST makes the name a frame in the sprite frame cache, not a file, so the sheet holding it must
// be loaded first. Normal and pressed share one frame, so a press does not swap the picture.
void Common::loadButtonTexture(engine::ui::Button* button, const std::string& frameName) {
    button->loadTextureNormal(frameName, engine::ui::Widget::TextureResType::PLIST);
    button->loadTexturePressed(frameName, engine::ui::Widget::TextureResType::PLIST);
}

void Common::removeCache() {
    engine::logDebug("Common::removeCache");
    engine::logDebug("Common::removeCache: nothing is purged");
}

// The view is returned without a parent or position; the caller has to add and place it.
engine::ui::ScrollView* Common::createContentScrollView(float innerHeight,
                                                        const engine::Color3B& background) {
    constexpr float TAB_BAR_ROOM = 100;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    auto* view = engine::ui::ScrollView::create();
    view->setName("scrollView");
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    view->setTouchEnabled(true);
    view->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    view->setBackGroundColor(background);
    view->setBackGroundColorOpacity(0);
    // The visible part leaves 100 units free: a 640 x 1136 window gives a 640 x 1036 view. With an
    // innerHeight of 2000 there are then 964 units to scroll.
    view->setContentSize(engine::Size(window.width, window.height - TAB_BAR_ROOM));
    view->setInnerContainerSize(engine::Size(window.width, innerHeight));
    return view;
}
