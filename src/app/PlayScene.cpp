/*
 * Builds a scene with nothing but the shared frame, and adds the tab bar when the current scene id
 * belongs to a tab.
 */
#include "app/PlayScene.h"

#include "core/GameManager.h"
#include "engine/scene/Scene.h"

namespace {

// Relies on the tab ids being consecutive, with Home the lowest and Record the highest.
bool isTab(int sceneId) {
    return sceneId >= SceneId::Home && sceneId <= SceneId::Record;
}

}  // namespace

engine::Scene* PlayScene::createScene() {
    engine::Scene* scene = Common::createScene();
    scene->addChild(PlayScene::create());
    return scene;
}

PlayScene* PlayScene::create() {
    return engine::createAutoreleased<PlayScene>();
}

bool PlayScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const int sceneId = GameManager::getInstance()->sceneId;
    if (isTab(sceneId)) {
        createTabBar(sceneId);
    }
    return true;
}

void PlayScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
}
