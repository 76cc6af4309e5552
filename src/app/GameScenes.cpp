/*
 * Ties each scene id and story book to the function that creates its scene, handing over function
 * addresses, so no scene is created by these lines themselves.
 */
#include "app/GameScenes.h"

#include "app/PlayScene.h"
#include "core/GameTypes.h"
#include "core/SceneRegistry.h"
#include "scenes/ClassScene.h"
#include "scenes/FlowerScene.h"
#include "scenes/MainScene.h"
#include "scenes/RecordScene.h"
#include "scenes/ShopScene.h"
#include "story/Epilogue.h"
#include "story/Prologue.h"
#include "story/Recollection.h"

void registerGameScenes() {
    SceneRegistry::add(SceneId::Home, &MainScene::createScene);
    SceneRegistry::add(SceneId::Flower, &FlowerScene::createScene);
    SceneRegistry::add(SceneId::Class, &ClassScene::createScene);
    SceneRegistry::add(SceneId::Shop, &ShopScene::createScene);
    SceneRegistry::add(SceneId::Record, &RecordScene::createScene);
    SceneRegistry::add(SceneRegistry::Book::Prologue, &Prologue::createScene);
    SceneRegistry::add(SceneRegistry::Book::Recollection, &Recollection::createScene);
    SceneRegistry::add(SceneRegistry::Book::Epilogue, &Epilogue::createScene);
    // SceneId::Launch has no entry above, as the launch code creates its splash scene directly.
    SceneRegistry::setFallback(&PlayScene::createScene);
}
