// The bloomed flower's glow and the move to the Epilogue picture book, which
// returns to this scene when it ends.

#include "core/GameManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/ui/Widget.h"
#include "scenes/FlowerScene.h"
#include "story/Epilogue.h"

void FlowerScene::flowerLuminescence(engine::Ref*) {
    // A glow already under way moves on once; a second would replace the scene twice.
    if (getChildByName(FLOWER_GLOW_NAME) != nullptr) {
        return;
    }
    removeTouchEvent();

    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(FLOWER_GLOW_EXPORT);
    engine::Armature* glow = engine::Armature::create("Flower");
    glow->getAnimation()->play("Animation1");
    glow->setAnchorPoint(engine::Vec2(0, 0));
    if (crystalImage != nullptr) {
        crystalImage->addChild(glow, Z_FLOWER_GLOW);
    } else {
        engine::logWarn("FlowerScene: no flower picture to glow on; moving on to the Epilogue");
    }

    // The move is this layer's own action, named so that it is started once.
    engine::Node* mover = engine::Node::create();
    mover->setName(FLOWER_GLOW_NAME);
    addChild(mover);
    mover->runAction(engine::Sequence::create(
        {engine::DelayTime::create(FLOWER_GLOW_SECONDS), engine::CallFunc::create([this] {
             GameManager* manager = GameManager::getInstance();
             manager->storyReturnSceneId = SceneId::Flower;
             manager->sceneId = SceneId::Story;
             engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(
                 EPILOGUE_FADE_SECONDS, createEpilogueScene(), engine::Color3B::WHITE));
         })}));
}

engine::Scene* FlowerScene::createEpilogueScene() {
    return Epilogue::createScene();
}
