#pragma once
// The picture book of the first run (and of the class scene's replays): six
// pages, 21 taps from the first picture to the home scene. Music 3 comes from
// the base layer for SceneId::Story.

#include "story/PictureBook.h"

namespace engine {
class Scene;
}

class Prologue : public PictureBook {
public:
    static constexpr const char* LAYOUT = "layoutdata/Prologue.json";
    static constexpr const char* SHEET = "layoutdata/story/prologue.plist";

    // The caller has written GameManager::sceneId (SceneId::Story) and
    // storyReturnSceneId, and shows the scene through a fade.
    static engine::Scene* createScene();
    static Prologue* create();

    Prologue();
    bool init() override;

    // Marks the Prologue seen ("show_prologue") and fades to the home scene.
    void moveMainScene();

protected:
    bool isReplay() override;
    void finishBook() override;
    void skipBook() override;
    void afterTap() override;
};
