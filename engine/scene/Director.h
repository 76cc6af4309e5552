#pragma once
// The one director of the process: the view, the running scene, the frame
// loop and the engine's shared services.
//
// One frame, mainLoop(dt):
//  1. MainQueue::drain() (HTTP replies and other work handed to the main thread);
//  2. if animating and not paused:
//     a. actions step by dt, b. timers step by dt (actions before timers),
//     c. the pending scene change applies, or the running fade advances;
//  3. if animating: the scene is drawn through the render backend, when that
//     backend keeps pixels; otherwise the frame is only marked as skipped,
//     and drawSkippedFrame() draws it once if someone asks for the picture;
//  4. the autorelease pool is drained.
// After resume() or startAnimation() the next frame steps by 0 whatever dt it
// is given, so time spent paused or stopped is never caught up.
//
// Scene changes:
//  - runWithScene with no running scene starts it at once (onEnter, then
//    onEnterTransitionDidFinish); with a scene running it acts as replaceScene.
//  - replaceScene(scene) takes effect at step 2c of the next frame that runs
//    (a later call in the same frame wins): old onExitTransitionDidStart,
//    old onExit, old cleanup, old released (destroyed unless someone else
//    holds it), then new onEnter and new onEnterTransitionDidFinish.
//  - replaceScene(TransitionFade) at step 2c: old onExitTransitionDidStart,
//    new onEnter, touches in progress are cancelled; both scenes tick; when
//    the fade's duration has passed (checked at step 2c of later frames):
//    old onExit, old cleanup, old released, then new onEnterTransitionDidFinish.
//    A replacement requested during a fade first finishes that fade.
//  - getRunningScene() is the real scene: the incoming one from the start of
//    a fade.

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class NullRenderer;
class RenderBackend;
class Scene;
class Scheduler;
class TransitionFade;

class Director {
public:
    static Director* getInstance();

    GLView* getOpenGLView() const { return view_; }
    // Retains the view; null removes it.
    void setOpenGLView(GLView* view);

    // Frame size before a design resolution is set, the design-based window
    // size after; zero without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    bool isTransitioning() const { return transition_ != nullptr; }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    // The backend is not owned; null goes back to the built-in NullRenderer.
    void setRenderBackend(RenderBackend* backend);
    RenderBackend* getRenderBackend() const;
    NullRenderer* getNullRenderer() const { return nullRenderer_.get(); }

    uint64_t getTotalFrames() const { return totalFrames_; }
    void mainLoop(float dt);
    // Draws the last frame now when the loop skipped it (a backend that keeps
    // no pixels), once; a screenshot or a test reading the quads asks for it.
    void drawSkippedFrame();

    // Ends the running scene (and a fade's two scenes, and a pending one):
    // onExit, cleanup, release; clears timers, actions, touch listeners and
    // notification observers, drains the autorelease pool, and returns the
    // director to its first state (no view, not paused, animating).
    void reset();

private:
    Director();
    ~Director();
    void applyPendingScene();
    void startTransition(TransitionFade* transition);
    void stepTransition(float dt);
    void finishTransition();
    void endScene(Scene* scene);
    void drawFrame();

    GLView* view_ = nullptr;                // retained
    Scene* runningScene_ = nullptr;         // retained
    Scene* pendingScene_ = nullptr;         // retained
    TransitionFade* transition_ = nullptr;  // retained while a fade runs
    Scene* outgoingScene_ = nullptr;        // retained while a fade runs
    float transitionElapsed_ = 0;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<NullRenderer> nullRenderer_;
    RenderBackend* renderBackend_ = nullptr;

    float contentScaleFactor_ = 1;
    float animationInterval_ = 1.0f / 60;
    bool displayStats_ = false;
    bool paused_ = false;
    bool animating_ = true;
    bool skipNextDelta_ = false;
    bool frameSkipped_ = false;
    uint64_t totalFrames_ = 0;
};

}  // namespace engine
