/*
 * Shows one picture and hands over to the loading scene through a one-shot timer, started only
 * when the entry transition is over so that the picture gets its full time.
 */
#include "app/SplashScene.h"

#include "app/LoadingScene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

engine::Scene* SplashScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(SplashScene::create());
    return scene;
}

SplashScene* SplashScene::create() {
    return engine::createAutoreleased<SplashScene>();
}

bool SplashScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Sprite* picture = engine::Sprite::create(PICTURE);
    picture->setName("splash");
    // Pins the picture's top-left corner to the window's, so any excess size runs off to the right
    // and the bottom.
    positionFillDefference(picture);
    addChild(picture);
    return true;
}

void SplashScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    scheduleOnce([this](float dt) { replaceLoadScene(dt); }, SHOW_SECONDS, "replaceLoadScene");
}

void SplashScene::replaceLoadScene(float) {
    engine::Director::getInstance()->replaceScene(LoadingScene::createScene());
}
