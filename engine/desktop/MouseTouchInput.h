#pragma once
// The left mouse button as a finger: press, drag and release become a touch
// that begins, moves and ends, in design points, through the director's
// event dispatcher. A touch in progress is cancelled when the window loses
// the mouse (focus lost, minimised).

#include "engine/base/Geometry.h"

union SDL_Event;

namespace engine {

class GLView;

class MouseTouchInput {
public:
    // Window coordinates (points from the top left of a window of the given
    // size) to design points through the view's frame and mapping; without a
    // view the window is the design area.
    static Vec2 windowToDesign(float x, float y, const GLView* view, int windowWidth, int windowHeight);

    // True when the event was a mouse event that became part of a touch.
    bool handle(const SDL_Event& event, const GLView* view, int windowWidth, int windowHeight);
    void cancel();
    bool isTouching() const { return touching_; }

private:
    bool touching_ = false;
    int touchId_ = 0;
    Vec2 last_;
};

}  // namespace engine
