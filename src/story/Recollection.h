#pragma once
// The picture book after class story 10: fifteen pages, 61 taps from the
// first picture to the end. Played to its end it makes the next class or
// home scene start the follow-up scenario (GameManager::recollectionFinished).

#include "story/PictureBook.h"

namespace engine {
class Scene;
}

class Recollection : public PictureBook {
public:
    static constexpr const char* LAYOUT = "layoutdata/Recollection.json";
    static constexpr const char* SHEET = "layoutdata/common/recollection.plist";
    static constexpr int MUSIC = 5;
    static constexpr float COVER_FADE_SECONDS = 0.4f;

    // The caller has written GameManager::sceneId (SceneId::Story) and
    // storyReturnSceneId, and shows the scene through a fade.
    static engine::Scene* createScene();
    static Recollection* create();

    Recollection();
    bool init() override;

    // Marks the Recollection seen ("show_recollection") and fades to the home scene.
    void moveMainScene();

protected:
    void beforeBookLayout() override;
    bool isReplay() override;
    bool isAtEnd() const override;
    void finishBook() override;
    void skipBook() override;

private:
    void leave();
};
