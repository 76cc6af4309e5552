#pragma once
// A plain play scene: the frame of Common (header, count tick, music, timers)
// and, under a tab's scene id, the tab bar, with no content of its own: what
// a scene id without a scene class of its own gets.

#include "common/Common.h"

namespace engine {
class Scene;
}

class PlayScene : public Common {
public:
    // Built under GameManager::sceneId, as every scene is.
    static engine::Scene* createScene();
    static PlayScene* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
};
