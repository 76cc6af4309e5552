/*
 * Gives PictureBook the text counts, music, opening cover and endings of a fifteen-page book.
 * Before leaving, recollectionFinished records how it ended: true for the last tap, false for a
 * skip. Only the way home saves the seen flag here.
 */
#include "story/Recollection.h"

#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/Sounds.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

engine::Scene* Recollection::createScene() {
    engine::Scene* scene = Common::createScene();
    if (Recollection* layer = Recollection::create()) {
        scene->addChild(layer);
    }
    return scene;
}

Recollection* Recollection::create() {
    return engine::createAutoreleased<Recollection>();
}

// 46 texts, 14 page turns and the closing tap make the 61 taps. Page 12 has no text, so the tap
// after the one that shows it goes on to page 13.
Recollection::Recollection() : PictureBook(LAYOUT, {3, 3, 6, 3, 4, 4, 2, 4, 3, 4, 3, 2, 0, 5, 0}) {}

bool Recollection::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    Sounds::playBgm(MUSIC, true);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET);
    return true;
}

void Recollection::beforeBookLayout() {
    addFadingCover(COVER_FADE_SECONDS, true);
}

bool Recollection::isReplay() {
    return keyValueStore->getBoolForKey(SavedKeys::showClassScenario(10).c_str(), false) &&
           keyValueStore->getBoolForKey(SavedKeys::SHOW_RECOLLECTION, false);
}

// The last page has no text: the first tap after it is on screen ends the book.
bool Recollection::isAtEnd() const {
    // Already true while page 13 is still on screen, but the tap handler turns a due page before
    // it asks, so page 14 is shown first.
    return pageIndex == lastPage();
}

void Recollection::finishBook() {
    GameManager::getInstance()->recollectionFinished = true;
    leave();
}

void Recollection::skipBook() {
    GameManager::getInstance()->recollectionFinished = false;
    leave();
}

void Recollection::leave() {
    if (GameManager::getInstance()->storyReturnSceneId == SceneId::Class) {
        moveClassScene();
    } else {
        moveMainScene();
    }
}

void Recollection::moveMainScene() {
    if (isLeaving()) {
        return;
    }
    removeTouchEvent();
    keyValueStore->setBoolForKey(SavedKeys::SHOW_RECOLLECTION, true);
    keyValueStore->flush();
    leaveTo(SceneId::Home);
}
