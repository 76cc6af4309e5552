#pragma once
// The loading animation between the splash and the game: two and a half
// seconds, then a one-second fade through black to the Prologue on the first
// run or to the home scene afterwards. Built under SceneId::Launch.

#include "common/Common.h"

namespace engine {
class Scene;
}

class LoadingScene : public Common {
public:
    static constexpr float SHOW_SECONDS = 2.5f;
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr const char* SHEET = "layoutdata/common/loading.plist";
    static constexpr const char* EXPORT = "layoutdata/Loading.ExportJson";
    static constexpr const char* ARMATURE = "Loading";

    static engine::Scene* createScene();
    static LoadingScene* create();
    void onEnterTransitionDidFinish() override;
};
