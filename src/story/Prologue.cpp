/*
 * Gives PictureBook the text counts and endings of a six-page book. A skip ends it just as the
 * last tap does: in the class scene when storyReturnSceneId says so, otherwise at home. Only the
 * way home saves the seen flag here, and that flag brings up the skip button on a later run.
 */
#include "story/Prologue.h"

#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"

namespace {

// The second page shows five texts in two rounds: the first two give way to
// the third.
constexpr int CROWDED_PAGE = 1;

}  // namespace

engine::Scene* Prologue::createScene() {
    engine::Scene* scene = Common::createScene();
    if (Prologue* layer = Prologue::create()) {
        scene->addChild(layer);
    }
    return scene;
}

Prologue* Prologue::create() {
    return engine::createAutoreleased<Prologue>();
}

// 15 texts, 5 page turns and the closing tap make the 21 taps.
Prologue::Prologue() : PictureBook(LAYOUT, {2, 5, 3, 2, 2, 1}) {}

bool Prologue::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET);
    return true;
}

bool Prologue::isReplay() {
    return keyValueStore->getBoolForKey(SavedKeys::SHOW_PROLOGUE, false);
}

void Prologue::finishBook() {
    if (GameManager::getInstance()->storyReturnSceneId == SceneId::Class) {
        moveClassScene();
    } else {
        moveMainScene();
    }
}

void Prologue::skipBook() {
    finishBook();
}

void Prologue::afterTap() {
    // The tap for the third text leaves the count at 3. The fifth already moves pageIndex to 2, so
    // a count of 5 never shows up here.
    if (pageIndex == CROWDED_PAGE && (pageTextCount == 3 || pageTextCount == 4)) {
        for (int text : {0, 1}) {
            if (engine::ui::Widget* picture = pageText(CROWDED_PAGE, text)) {
                picture->setVisible(false);
            }
        }
    }
}

void Prologue::moveMainScene() {
    if (isLeaving()) {
        return;
    }
    removeTouchEvent();
    keyValueStore->setBoolForKey(SavedKeys::SHOW_PROLOGUE, true);
    keyValueStore->flush();
    leaveTo(SceneId::Home);
}
