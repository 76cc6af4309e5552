/*
 * Translates left-button events into one touch at a time and sends it to the director's event
 * dispatcher. A press opens the touch, and motion and release count only while it is open. Each
 * position is converted to design points and remembered, because a cancellation comes without a
 * position of its own.
 */
#include "engine/desktop/MouseTouchInput.h"

#include <SDL.h>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace engine {
namespace {

// Far from the ids scripted touches use, so a script and the mouse never share one.
constexpr int FIRST_MOUSE_TOUCH_ID = 1 << 20;

EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

}  // namespace

Vec2 MouseTouchInput::windowToDesign(float x, float y, const GLView* view, int windowWidth,
                                     int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) {
        return Vec2(x, y);
    }
    if (!view) {
        return Vec2(x, windowHeight - y);
    }
    const Size& frame = view->getFrameSize();
    const float frameX = x * frame.width / windowWidth;
    // SDL measures y downwards from the top and the frame measures it upwards, hence the flip. In
    // a 320x480 window showing a 640x960 frame, a click at (80, 120) becomes (160, 720).
    const float frameY = frame.height - y * frame.height / windowHeight;
    return view->frameToDesign(Vec2(frameX, frameY));
}

bool MouseTouchInput::handle(const SDL_Event& event, const GLView* view, int windowWidth, int windowHeight) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || touching_) {
                return false;
            }
            touching_ = true;
            // Each press gets a new id, the first being 1048577, so listeners can tell successive
            // touches apart.
            ++touchId_;
            last_ = windowToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                   view, windowWidth, windowHeight);
            dispatcher()->dispatchTouchBegan(FIRST_MOUSE_TOUCH_ID + touchId_, last_);
            return true;
        case SDL_MOUSEMOTION:
            if (!touching_) {
                return false;
            }
            last_ = windowToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                                   view, windowWidth, windowHeight);
            dispatcher()->dispatchTouchMoved(FIRST_MOUSE_TOUCH_ID + touchId_, last_);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !touching_) {
                return false;
            }
            // Cleared before dispatching, so a listener that leads back to cancel() finds no open
            // touch and the touch does not finish twice.
            touching_ = false;
            last_ = windowToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                   view, windowWidth, windowHeight);
            dispatcher()->dispatchTouchEnded(FIRST_MOUSE_TOUCH_ID + touchId_, last_);
            return true;
        default:
            return false;
    }
}

void MouseTouchInput::cancel() {
    if (!touching_) {
        return;
    }
    touching_ = false;
    // Listeners receive the last position seen by handle().
    dispatcher()->dispatchTouchCancelled(FIRST_MOUSE_TOUCH_ID + touchId_, last_);
}

}  // namespace engine
