#pragma once
// The one cross-scene object of the process: the settings table and the small
// state that survives scene changes but is never saved. Every scene is rebuilt
// from scratch on entry, so what one scene tells the next goes through here or
// through the saved state.

#include "core/GameTypes.h"
#include "engine/base/Value.h"

class GameManager {
public:
    // Created on the first call; the game never destroys it.
    static GameManager* getInstance();

    // Forgets the object, so the next getInstance starts afresh: a new process,
    // for the test harness that runs several launches in one.
    static void destroyInstance();

    // Kept for callers that expect an initialiser; there is nothing to set up.
    GameManager* init();

    // Fields in this order; users read and write them directly.
    engine::ValueMap settings;
    int tutorialStep = TutorialStep::Start;
    int tutorialPurchaseCount = 0;  // never reset while the process lives
    bool recollectionFinished = false;
    bool epilogueFinished = false;
    int fontMode = 1;  // 1: bitmap font
    int storyReturnSceneId = SceneId::Launch;
    int sceneId = SceneId::Launch;
    int squareGuestCounter = 1;

    static GameManager* mGameManager;

private:
    GameManager() = default;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
};
