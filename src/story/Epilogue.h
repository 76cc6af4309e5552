#pragma once
// The picture book of the ending: an opening picture and six pages, 16 taps
// to the end. Played to its end it makes the next class or flower scene
// start the follow-up scenario (GameManager::epilogueFinished); a skip does not.

#include "story/PictureBook.h"

namespace engine {
class Scene;
}

class Epilogue : public PictureBook {
public:
    static constexpr const char* LAYOUT = "layoutdata/Epilogue.json";
    static constexpr const char* SHEET = "layoutdata/story/epilogue.plist";
    static constexpr int MUSIC = 4;
    static constexpr float COVER_FADE_SECONDS = 1.0f;

    // The caller has written GameManager::sceneId (SceneId::Story) and
    // storyReturnSceneId, and shows the scene through a fade.
    static engine::Scene* createScene();
    static Epilogue* create();

    Epilogue();
    bool init() override;

    void moveFlowerScene();

protected:
    bool isReplay() override;
    void afterEntry() override;
    void finishBook() override;
    void skipBook() override;
    void willShowText(engine::ui::Widget* text) override;

private:
    void leave();
};
