/*
 * Holds a reference to the incoming scene and draws single frames of the fade: one of the two
 * scenes, then a window-sized rectangle in the fade colour over it. The elapsed time comes from
 * the caller.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade();
    if (!transition->init(duration, scene, color)) {
        // A failed init has retained nothing and the object is not yet autoreleased, so it is
        // deleted directly.
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

TransitionFade::~TransitionFade() {
    if (inScene_)
        inScene_->release();
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!scene) {
        logError("TransitionFade::create: no scene to fade to");
        return false;
    }
    Scene::init();
    duration_ = std::max(0.0f, duration);
    fadeColor_ = color;
    inScene_ = scene;
    inScene_->retain();
    return true;
}

void TransitionFade::drawTransition(RenderBackend& backend, Scene* outgoing, float elapsed) {
    float half = duration_ / 2;
    // Runs from 0 to 2, with full cover at 1. For a duration of 1 s, 0.25 s gives 0.5 and 0.75 s
    // gives 1.5, both an opacity of 127. A zero duration shows the incoming scene uncovered.
    float progress = half > 0 ? std::clamp(elapsed / half, 0.0f, 2.0f) : 2.0f;
    Scene* shown = progress < 1 ? outgoing : inScene_;
    float cover = progress < 1 ? progress : 2 - progress;
    if (shown)
        shown->visit(backend, AffineTransform::identity());
    Size window = Director::getInstance()->getWinSize();
    backend.drawRect(AffineTransform::identity(), Rect(0, 0, window.width, window.height), fadeColor_,
                     static_cast<uint8_t>(std::clamp(cover, 0.0f, 1.0f) * 255));
}

}  // namespace engine
