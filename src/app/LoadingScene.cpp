/*
 * Plays the loading animation and then moves on to a scene chosen by a saved flag. The work starts
 * when the entry transition has finished: sprite frames and armature data are loaded first, since
 * the armature is created from them, and a timed sequence on the layer then makes the switch.
 */
#include "app/LoadingScene.h"

#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/storage/UserDefault.h"
#include "scenes/MainScene.h"
#include "story/Prologue.h"

namespace {

void fadeTo(engine::Scene* next) {
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(LoadingScene::FADE_SECONDS, next, engine::Color3B::BLACK));
}

}  // namespace

engine::Scene* LoadingScene::createScene() {
    engine::Scene* scene = Common::createScene();
    scene->addChild(LoadingScene::create());
    return scene;
}

LoadingScene* LoadingScene::create() {
    return engine::createAutoreleased<LoadingScene>();
}

void LoadingScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(EXPORT);

    // Without the armature the sequence below still runs, so a failed load costs the animation and
    // not the way into the game.
    if (engine::Armature* loading = engine::Armature::create(ARMATURE)) {
        loading->setName(ARMATURE);
        loading->getAnimation()->playWithIndex(0);
        loading->getAnimation()->setMovementEventCallFunc(
            [](engine::Armature*, engine::MovementEventType, const std::string&) {});
        loading->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        loading->setPosition(320, engine::Director::getInstance()->getWinSize().height);
        addChild(loading);
    }

    GameManager::getInstance()->sceneId = SceneId::Story;
    // A missing key reads as false, which leads to the prologue. The value is captured now, so a
    // change during the delay has no effect.
    const bool prologueSeen = keyValueStore->getBoolForKey(SavedKeys::SHOW_PROLOGUE, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(SHOW_SECONDS),
                                       engine::CallFunc::create([prologueSeen] {
                                           if (!prologueSeen) {
                                               // The id must be set before createScene, because
                                               // Common's constructor picks the frame from it while
                                               // the scene is being built.
                                               GameManager::getInstance()->sceneId = SceneId::Story;
                                               fadeTo(Prologue::createScene());
                                           } else {
                                               GameManager::getInstance()->sceneId = SceneId::Home;
                                               fadeTo(MainScene::createScene());
                                           }
                                       })));
}
