/*
 * Works out one scale and offset per axis that take design points to output pixels. With a usable
 * view, its frame mapping is multiplied by the ratio of output to frame; otherwise the window is
 * stretched over the whole output. Offsets are kept from the bottom while the viewport is kept
 * from the top, so the y axis is flipped here once and again in the point conversions.
 */
#include "engine/desktop/PixelMapping.h"

#include "engine/scene/GLView.h"

namespace engine {

PixelMapping PixelMapping::make(const GLView* view, const Size& windowSize, int outputWidth,
                                int outputHeight) {
    PixelMapping m;
    m.outputWidth = outputWidth;
    m.outputHeight = outputHeight;
    if (view && view->hasDesignResolution() && view->getFrameSize().width > 0 &&
        view->getFrameSize().height > 0) {
        // Positive frame sides were checked above, so these divisions are defined.
        const float rx = outputWidth / view->getFrameSize().width;
        const float ry = outputHeight / view->getFrameSize().height;
        const Rect& frameViewport = view->getViewportRect();
        m.scaleX = view->getScaleX() * rx;
        m.scaleY = view->getScaleY() * ry;
        m.offsetX = frameViewport.origin.x * rx;
        m.offsetY = frameViewport.origin.y * ry;
        const float width = frameViewport.size.width * rx;
        const float height = frameViewport.size.height * ry;
        // With a frame 600 high, an output 1200 high and a viewport at y 50 of height 450, ry is
        // 2, offsetY 100 and height 900, so the top edge is 1200 - 100 - 900 = 200.
        m.viewport = Rect(m.offsetX, outputHeight - m.offsetY - height, width, height);
        return m;
    }
    // A window without a size keeps the scale of 1.
    if (windowSize.width > 0 && windowSize.height > 0) {
        m.scaleX = outputWidth / windowSize.width;
        m.scaleY = outputHeight / windowSize.height;
    }
    m.viewport = Rect(0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight));
    return m;
}

}  // namespace engine
