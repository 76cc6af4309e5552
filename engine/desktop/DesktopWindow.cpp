/*
 * Owns an SDL window with its renderer and render backend, and turns window events into touches,
 * background changes and the end of the run. Opening builds window, renderer and backend in that
 * order, and closing takes them down in reverse after detaching from the director. In the loop,
 * events are pumped first, a finished frame is presented next, and the wait then paces the
 * following frame. The background flag links these steps: it stops mouse input and switches the
 * wait from frame ticks to events.
 */
#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/desktop/SdlRuntime.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Room left for the title bar and panels when fitting the window to the screen.
constexpr float SCREEN_MARGIN = 0.92f;
constexpr float MIN_SCALE = 0.1f;
constexpr float MAX_SCALE = 4.0f;
constexpr int BACKGROUND_WAIT_MS = 100;

}  // namespace

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
    close();
}

float DesktopWindow::fitScale(const Size& frame, int usableHeight) {
    if (frame.height <= 0 || usableHeight <= 0) {
        return 1.0f;
    }
    // Only the height is fitted. With 1080 usable pixels and a frame 1920 high, 1080 * 0.92 / 1920
    // gives about 0.52; a frame 600 high would give 1.66 and is held at 1, so fitting never
    // enlarges.
    return std::clamp(usableHeight * SCREEN_MARGIN / frame.height, MIN_SCALE, 1.0f);
}

bool DesktopWindow::open(const Size& frame, float scale, const std::string& title, std::string& error) {
    // Opening again replaces the previous window; without this its SDL objects would leak.
    close();
    if (!SdlRuntime::startVideo(error)) {
        return false;
    }
    if (scale <= 0) {
        SDL_Rect usable{};
        scale = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? fitScale(frame, usable.h) : 1.0f;
    }
    // The upper limit matters only for a scale given by the caller, since a fitted one is at most
    // 1.
    scale = std::clamp(scale, MIN_SCALE, MAX_SCALE);
    // Rounded to whole pixels and at least 1, so an empty frame still asks for a window with a
    // valid size.
    const int width = std::max(1, static_cast<int>(std::lround(frame.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.height * scale)));
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Without a display there is no GPU to find: go straight to software
    // rather than probing (and loading) the GL stack.
    const bool offscreen = driver == "offscreen" || driver == "dummy";
    renderer_ = offscreen ? nullptr : SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        // Some drivers (off-screen, dummy) only draw in software.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        // The error text is taken before close(), whose own SDL calls could replace it.
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        close();
        return false;
    }
    backend_ = std::make_unique<SdlRenderBackend>(renderer_);
    inBackground_ = false;
    // Zero means that no tick is scheduled yet; waitForNextFrame then starts counting from the
    // current time.
    nextTick_ = 0;
    logInfo("desktop: window %dx%d (scale %.2f, %s driver)", width, height, scale,
            SDL_GetCurrentVideoDriver());
    return true;
}

void DesktopWindow::close() {
    // The order matters: the director must let go of the backend before it is destroyed, the
    // backend uses the renderer, and the renderer draws into the window. Each step tolerates an
    // absent object, so this may run repeatedly or after a partly failed open.
    detachFromDirector();
    backend_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

Size DesktopWindow::getFrameSize() const {
    int width = 0, height = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void DesktopWindow::attachToDirector() {
    if (!backend_) {
        return;
    }
    Director::getInstance()->setRenderBackend(backend_.get());
    attached_ = true;
}

void DesktopWindow::detachFromDirector() {
    if (!attached_) {
        return;
    }
    // Listeners get the cancellation while the director still has this backend.
    mouse_.cancel();
    // Another backend may have been set since attaching; that one is left in place.
    if (Director::getInstance()->getRenderBackend() == backend_.get()) {
        Director::getInstance()->setRenderBackend(nullptr);
    }
    attached_ = false;
}

bool DesktopWindow::pumpEvents() {
    if (!window_) {
        return false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Events queued behind the closing one stay unread, as the run ends here.
        if (!handleEvent(event)) {
            return false;
        }
    }
    return true;
}

bool DesktopWindow::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        mouse_.cancel();
        return false;
    }
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                mouse_.cancel();
                return false;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                // Minimising can report both events; the guard in goToBackground lets the handler
                // run once.
                goToBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                comeToForeground();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The button may be released over another window, and that release would not
                // arrive here. The app stays in the foreground.
                mouse_.cancel();
                break;
            default:
                break;
        }
        return true;
    }
    if (!inBackground_ && window_) {
        int width = 0, height = 0;
        // Mouse events use window coordinates, so the window's size is needed here rather than the
        // renderer's pixel size from getFrameSize.
        SDL_GetWindowSize(window_, &width, &height);
        mouse_.handle(event, Director::getInstance()->getOpenGLView(), width, height);
    }
    return true;
}

void DesktopWindow::goToBackground() {
    if (inBackground_) {
        return;
    }
    // The touch is cancelled before the handler runs, so the game does not enter the background
    // with a finger still down.
    mouse_.cancel();
    inBackground_ = true;
    if (handlers_.enterBackground) {
        handlers_.enterBackground();
    }
}

void DesktopWindow::comeToForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    // The old tick lies as far back as the pause was long, so the schedule starts anew.
    nextTick_ = 0;
    if (handlers_.enterForeground) {
        handlers_.enterForeground();
    }
}

void DesktopWindow::present() {
    if (renderer_ && backend_ && backend_->takeFinishedFrame()) {
        SDL_RenderPresent(renderer_);
    }
}

void DesktopWindow::waitForNextFrame() {
    if (inBackground_) {
        // With a null pointer the event stays in the queue, where the next pumpEvents finds it.
        SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MS);
        return;
    }
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t frame = frequency / FRAMES_PER_SECOND;
    const uint64_t now = SDL_GetPerformanceCounter();
    // After a stall (a slow frame, a debugger) start counting afresh rather
    // than racing through the missed ticks.
    if (nextTick_ == 0 || now > nextTick_ + frame * 15) {
        nextTick_ = now;
    }
    // The deadline advances by a whole frame from the last one, not from now, so small delays do
    // not add up. If now is 5 ms past the old deadline, about 11.7 ms remain and the delay is 11
    // ms. A loop less than 15 frames (250 ms) late skips the delay until it has caught up.
    nextTick_ += frame;
    if (now < nextTick_) {
        SDL_Delay(static_cast<uint32_t>((nextTick_ - now) * 1000 / frequency));
    }
}

}  // namespace engine
