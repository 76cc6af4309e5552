#pragma once
// The game's window on the desktop: portrait, the device frame scaled to fit
// the screen, drawn through an SdlRenderBackend that the director uses while
// the window is attached. The left mouse button is a finger; minimising the
// window sends the app to the background and restoring brings it back;
// closing it ends the run (the caller then sends the app to the background
// and shuts down).
//
// Typical loop:
//   window.open(frame, scale, title, error);      // before the game launches
//   ...launch with window.getFrameSize() as the device frame...
//   window.attachToDirector();
//   while (window.pumpEvents()) {
//       if (!window.isInBackground()) { runFrame(1/60); window.present(); }
//       window.waitForNextFrame();
//   }

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/desktop/MouseTouchInput.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlRenderBackend;

class DesktopWindow {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    struct Handlers {
        std::function<void()> enterBackground;
        std::function<void()> enterForeground;
    };

    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The largest scale up to 1 at which `frame` fits a display area of
    // `usableHeight` pixels (with a margin for the title bar).
    static float fitScale(const Size& frame, int usableHeight);

    // `scale` <= 0 fits the frame to the primary display. Starts video
    // (with the off-screen driver when there is no display).
    bool open(const Size& frame, float scale, const std::string& title, std::string& error);
    bool isOpen() const { return window_ != nullptr; }
    void close();

    // The window's drawable size in pixels: the device frame for the view.
    Size getFrameSize() const;
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // The director draws here from now on / goes back to its headless backend.
    void attachToDirector();
    void detachFromDirector();
    SdlRenderBackend& getBackend() { return *backend_; }

    // Handles every pending event; false once the window has been closed.
    bool pumpEvents();
    // One event; false when it closes the window.
    bool handleEvent(const SDL_Event& event);
    bool isInBackground() const { return inBackground_; }

    // Shows the frame the director drew since the last call, if it drew one.
    void present();
    // Waits for the next tick of FRAMES_PER_SECOND; in the background it
    // waits for an event instead (at most a tenth of a second).
    void waitForNextFrame();

private:
    void goToBackground();
    void comeToForeground();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    MouseTouchInput mouse_;
    Handlers handlers_;
    bool attached_ = false;
    bool inBackground_ = false;
    uint64_t nextTick_ = 0;
};

}  // namespace engine
