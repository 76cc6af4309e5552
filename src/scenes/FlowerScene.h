#pragma once
// The flower scene (tab 2): the flower picture of the current growth level,
// the growth gauge and the waiting flower guests. Its first visit plays the
// flower tutorial; after the ending it shows a one-time help dialog; a flower
// that blooms after the ending glows and moves on to the Epilogue. Its parts
// live in FlowerScene.cpp (construction, build, entry) and
// FlowerSceneGlow.cpp (the glow and the move to the Epilogue).

#include "common/Common.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

constexpr const char* FLOWER_LAYOUT_FILE = "layoutdata/Flower.json";
constexpr const char* FLOWER_GLOW_EXPORT = "layoutdata/Flower.ExportJson";
constexpr const char* FLOWER_GLOW_NAME = "flowerGlow";
constexpr int Z_FLOWER_GLOW = 99;
// From the start of the glow to the fade into the Epilogue.
constexpr float FLOWER_GLOW_SECONDS = 2.0f;
constexpr float EPILOGUE_FADE_SECONDS = 0.5f;

class FlowerScene : public Common {
public:
    FlowerScene();
    ~FlowerScene() override;

    // Callers write SceneId::Flower into GameManager::sceneId first.
    static engine::Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // The glow, then 2 s later the fade through white into the Epilogue.
    void flowerLuminescence(engine::Ref* object);
    // Every waiting flower guest takes its slot.
    void initGuest(engine::Ref* object);

    // The scene the glow moves on to: Epilogue::createScene(). Virtual, so
    // tests can watch the move.
    virtual engine::Scene* createEpilogueScene();

private:
    void buildFlowerLayout();
    void chooseEntry();
    void buildGauge();
};
