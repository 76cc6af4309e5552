#pragma once
// The first scene: a full-screen picture for two seconds, then the loading
// scene. Built under SceneId::Launch, so it has no header, music or timers.

#include "common/Common.h"

namespace engine {
class Scene;
}

class SplashScene : public Common {
public:
    static constexpr float SHOW_SECONDS = 2.0f;
    static constexpr const char* PICTURE = "splash_1136_h.png";

    static engine::Scene* createScene();
    static SplashScene* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void replaceLoadScene(float dt);
};
