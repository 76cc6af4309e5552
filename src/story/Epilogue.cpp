/*
 * Builds the scene of the closing picture book and fills in the steps PictureBook leaves to it.
 * init starts the music and loads the sprite sheet before it lays the fading cover on the layer.
 * Finishing and skipping both go through leave, which picks the next scene from
 * storyReturnSceneId.
 */
#include "story/Epilogue.h"

#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/Sounds.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"

engine::Scene* Epilogue::createScene() {
    engine::Scene* scene = Common::createScene();
    if (Epilogue* layer = Epilogue::create()) {
        scene->addChild(layer);
    }
    return scene;
}

Epilogue* Epilogue::create() {
    return engine::createAutoreleased<Epilogue>();
}

// Page 0 is only the opening picture; the first tap turns to page 1.
Epilogue::Epilogue() : PictureBook(LAYOUT, {0, 0, 1, 2, 1, 4, 1}) {}

bool Epilogue::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    Sounds::playBgm(MUSIC, true);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET);
    // Stays on the layer, transparent, once faded.
    addFadingCover(COVER_FADE_SECONDS, false);
    return true;
}

bool Epilogue::isReplay() {
    if (!keyValueStore->getBoolForKey(SavedKeys::SHOW_EPILOGUE, false)) {
        return false;
    }
    // A replay starts with the flag lowered; finishBook raises it again, so a skipped replay
    // leaves it false.
    GameManager::getInstance()->epilogueFinished = false;
    return true;
}

void Epilogue::afterEntry() {
    pageIndex += 1;
}

void Epilogue::willShowText(engine::ui::Widget* text) {
    text->setCascadeColorEnabled(false);
}

void Epilogue::finishBook() {
    // Set before leaving, so the flag is already up when the next scene is requested.
    GameManager::getInstance()->epilogueFinished = true;
    leave();
}

void Epilogue::skipBook() {
    leave();
}

void Epilogue::leave() {
    if (GameManager::getInstance()->storyReturnSceneId == SceneId::Class) {
        moveClassScene();
    } else {
        moveFlowerScene();
    }
}

void Epilogue::moveFlowerScene() {
    leaveTo(SceneId::Flower);
}
