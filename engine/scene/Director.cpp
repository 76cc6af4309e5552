/*
 * Runs the frame loop and carries scenes through entering, fading and leaving. A requested scene
 * waits in pendingScene_ until actions and timers have been stepped, so a scene is not torn down
 * inside the callback that asked for the change. Each scene pointer owns one reference, and that
 * reference travels with it: replaceScene takes it, applyPendingScene passes it to runningScene_,
 * and endScene gives it up.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/GLView.h"
#include "engine/scene/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionFade.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      nullRenderer_(std::make_unique<NullRenderer>()) {}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    if (view == view_)
        return;
    // Retained before the old view is released, in case the old one held the last reference to it.
    if (view)
        view->retain();
    if (view_)
        view_->release();
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logError("Director::runWithScene: null scene");
        return;
    }
    // A scene that is only pending counts too, so a second runWithScene before the next frame
    // replaces it.
    if (runningScene_ || pendingScene_ || transition_) {
        replaceScene(scene);
        return;
    }
    // With nothing to fade from, the transition is unwrapped and its incoming scene starts
    // directly.
    if (auto* transition = dynamic_cast<TransitionFade*>(scene))
        scene = transition->getInScene();
    scene->retain();
    // Set before onEnter, so code called from there already finds this scene through
    // getRunningScene.
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logError("Director::replaceScene: null scene");
        return;
    }
    // During a fade the incoming scene may be requested again; that request is accepted, and
    // applyPendingScene drops it after ending the fade.
    if (scene == runningScene_ && !transition_) {
        logWarn("Director::replaceScene: the scene is already running; ignored");
        return;
    }
    // Retaining first matters when the same scene is requested twice: releasing the pending
    // reference could otherwise destroy it.
    scene->retain();
    if (pendingScene_)
        pendingScene_->release();
    pendingScene_ = scene;
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    // A resume without a pause must not cost the next frame its time step.
    if (!paused_)
        return;
    paused_ = false;
    skipNextDelta_ = true;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    if (animating_)
        return;
    animating_ = true;
    skipNextDelta_ = true;
}

void Director::setRenderBackend(RenderBackend* backend) {
    renderBackend_ = backend;
}

RenderBackend* Director::getRenderBackend() const {
    return renderBackend_ ? renderBackend_ : static_cast<RenderBackend*>(nullRenderer_.get());
}

void Director::mainLoop(float dt) {
    MainQueue::drain();
    if (animating_) {
        if (!paused_) {
            // The flag is used up only by a frame that really steps, so it survives frames that
            // are paused or stopped. A negative dt counts as 0.
            if (skipNextDelta_ || dt < 0)
                dt = 0;
            skipNextDelta_ = false;
            scheduler_->deferNewTimers();
            actionManager_->update(dt);
            scheduler_->update(dt);
            // The fade advances before a pending scene is applied, so a fade that is due ends here
            // by itself and one still running is cut short below.
            if (transition_)
                stepTransition(dt);
            if (pendingScene_)
                applyPendingScene();
        }
        if (getRenderBackend()->keepsPixels()) {
            drawFrame();
        } else {
            frameSkipped_ = true;
        }
        ++totalFrames_;
    }
    // Cleared even when stopped or paused, and last, so objects autoreleased during the frame live
    // until it has been drawn.
    AutoreleasePool::getInstance().clear();
}

// Gives up the caller's reference, so the scene may be gone on return. A scene that is not running
// gets cleanup without onExit.
void Director::endScene(Scene* scene) {
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
    scene->release();
}

void Director::applyPendingScene() {
    // A replacement asked for during a fade lets that fade end first.
    if (transition_)
        finishTransition();
    // Read after the fade has ended, since its callbacks may have put another scene here. Clearing
    // it before the callbacks below keeps a request they make for the next frame.
    Scene* next = pendingScene_;
    pendingScene_ = nullptr;
    if (auto* transition = dynamic_cast<TransitionFade*>(next)) {
        startTransition(transition);
        // startTransition took its own reference if it accepted the fade; this drops the one from
        // replaceScene either way.
        transition->release();
        return;
    }
    if (next == runningScene_) {
        next->release();
        return;
    }
    Scene* old = runningScene_;
    // getRunningScene returns null while the old scene is leaving.
    runningScene_ = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        endScene(old);
    }
    runningScene_ = next;  // the reference taken by replaceScene
    next->onEnter();
    // onEnter can call back into the director, for example reset, after which this scene is no
    // longer the running one.
    if (runningScene_ == next)
        next->onEnterTransitionDidFinish();
}

void Director::startTransition(TransitionFade* transition) {
    Scene* incoming = transition->getInScene();
    if (incoming == runningScene_) {
        logWarn("Director::replaceScene: fading to the scene that is already running; ignored");
        return;
    }
    transition->retain();
    transition_ = transition;
    transitionElapsed_ = 0;
    // The running scene's reference moves to outgoingScene_, so the incoming scene needs one of
    // its own besides the transition's.
    outgoingScene_ = runningScene_;
    incoming->retain();
    runningScene_ = incoming;
    eventDispatcher_->cancelAllTouches();
    if (outgoingScene_)
        outgoingScene_->onExitTransitionDidStart();
    incoming->onEnter();
}

void Director::stepTransition(float dt) {
    transitionElapsed_ += dt;
    // The margin absorbs rounding in the summed steps: a 0.5 second fade that has reached
    // 0.4999995 ends now and not a frame later.
    if (transitionElapsed_ + 1e-6 >= transition_->getDuration())
        finishTransition();
}

// Needs a fade in progress. The outgoing scene is ended before the incoming one hears that the
// transition is over.
void Director::finishTransition() {
    TransitionFade* transition = transition_;
    Scene* outgoing = outgoingScene_;
    outgoingScene_ = nullptr;
    if (outgoing)
        endScene(outgoing);
    transition_ = nullptr;
    Scene* incoming = transition->getInScene();
    // The outgoing scene's callbacks have run by now, so the incoming scene is told only if it is
    // still the running one.
    if (incoming == runningScene_ && incoming->isRunning())
        incoming->onEnterTransitionDidFinish();
    transition->release();
}

void Director::drawSkippedFrame() {
    if (!frameSkipped_)
        return;
    frameSkipped_ = false;
    drawFrame();
}

void Director::drawFrame() {
    frameSkipped_ = false;
    RenderBackend& backend = *getRenderBackend();
    backend.beginFrame(getWinSize());
    if (transition_) {
        // During a fade the transition draws in place of the running scene, working from the
        // outgoing scene and the elapsed time.
        transition_->drawTransition(backend, outgoingScene_, transitionElapsed_);
    } else if (runningScene_) {
        runningScene_->visit(backend, AffineTransform::identity());
    }
    backend.endFrame();
}

// Scenes end before the services are cleared, so timers, actions and listeners that their exit
// callbacks add are swept away as well.
void Director::reset() {
    if (pendingScene_) {
        // A pending scene was not entered through this request, so it is released without onExit
        // or cleanup.
        Scene* pending = pendingScene_;
        pendingScene_ = nullptr;
        pending->release();
    }
    if (transition_) {
        if (outgoingScene_)
            endScene(outgoingScene_);
        outgoingScene_ = nullptr;
        transition_->release();
        transition_ = nullptr;
    }
    if (runningScene_) {
        Scene* running = runningScene_;
        runningScene_ = nullptr;
        endScene(running);
    }
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    NotificationCenter::getInstance()->reset();
    AutoreleasePool::getInstance().clear();
    setOpenGLView(nullptr);
    renderBackend_ = nullptr;
    nullRenderer_->resetCounts();
    contentScaleFactor_ = 1;
    animationInterval_ = 1.0f / 60;
    displayStats_ = false;
    paused_ = false;
    animating_ = true;
    skipNextDelta_ = false;
    frameSkipped_ = false;
    transitionElapsed_ = 0;
    totalFrames_ = 0;
}

}  // namespace engine
