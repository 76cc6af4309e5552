#pragma once
// A scene change through a colour: the outgoing scene is covered by the colour
// during the first half, the incoming one is uncovered during the second.
//
// The director drives it (see Director.h for the hook order): at its start the
// incoming scene enters and both scenes keep ticking; when `duration` has
// passed the outgoing scene exits, is cleaned up and released, and then the
// incoming scene gets onEnterTransitionDidFinish. Touch dispatch is off while
// it runs.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    TransitionFade() = default;
    ~TransitionFade() override;
    bool init(float duration, Scene* scene, const Color3B& color);

    Scene* getInScene() const { return inScene_; }
    float getDuration() const { return duration_; }
    const Color3B& getFadeColor() const { return fadeColor_; }
    std::string getDescriptionType() const override { return "TransitionFade"; }

    // Draws the frame `elapsed` seconds into the fade.
    void drawTransition(RenderBackend& backend, Scene* outgoing, float elapsed);

private:
    Scene* inScene_ = nullptr;  // retained
    float duration_ = 0;
    Color3B fadeColor_ = Color3B::BLACK;
};

}  // namespace engine
