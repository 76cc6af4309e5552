#pragma once
// Where design points land on an output of pixels: the view's letter-box or
// fixed-width mapping, stretched to the output when it has more pixels than
// the view's frame (a high-density screen). Pixels here count from the top
// left, as SDL draws them.

#include "engine/base/Geometry.h"

namespace engine {

class GLView;

struct PixelMapping {
    float scaleX = 1;
    float scaleY = 1;
    // Design (0, 0) in pixels, measured from the output's left and bottom.
    float offsetX = 0;
    float offsetY = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    // The design area in pixels (top-left origin); letter-box borders lie outside.
    Rect viewport;

    // `view` may be null or have no design resolution: then the window size
    // fills the output.
    static PixelMapping make(const GLView* view, const Size& windowSize, int outputWidth, int outputHeight);

    Vec2 toPixels(const Vec2& design) const {
        return {offsetX + design.x * scaleX, outputHeight - (offsetY + design.y * scaleY)};
    }
    Vec2 toDesign(const Vec2& pixels) const {
        return {(pixels.x - offsetX) / scaleX, (outputHeight - pixels.y - offsetY) / scaleY};
    }
};

}  // namespace engine
