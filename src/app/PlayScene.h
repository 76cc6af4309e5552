#pragma once
// A plain play scene: the frame of Common (header, count tick, music, timers)
// and, under a tab's scene id, the tab bar, with no content of its own. The
// loading scene and the tabs go here until the scenes of their own exist.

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
