/*
 * Takes the quads recorded for the last frame and replays them through a separate backend on an
 * in-memory canvas, which is then written as a PNG. The live renderer's pixels are never read
 * back. saveScreenshot chooses the sizes, and writeQuadsAsPng does the drawing for any list of
 * quads.
 */
#include "engine/desktop/Screenshot.h"

#include <cmath>

#include "engine/desktop/OffscreenCanvas.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/NullRenderer.h"

namespace engine {

// Returns a reference to the list the backend keeps, not a copy, and fills windowSize from the
// same backend so that the two belong together.
const std::vector<Quad>& lastDrawnQuads(Size& windowSize) {
    Director* director = Director::getInstance();
    if (auto* desktop = dynamic_cast<SdlRenderBackend*>(director->getRenderBackend())) {
        windowSize = desktop->getLastWindowSize();
        return desktop->getLastFrameQuads();
    }
    windowSize = director->getNullRenderer()->getLastWindowSize();
    return director->getNullRenderer()->getLastFrameQuads();
}

bool writeQuadsAsPng(const std::vector<Quad>& quads, const Size& windowSize, const GLView* view,
                     const Size& pixelSize, const std::string& path, std::string& error) {
    OffscreenCanvas canvas;
    if (!canvas.create(static_cast<int>(std::lround(pixelSize.width)),
                       static_cast<int>(std::lround(pixelSize.height)), error)) {
        return false;
    }
    SdlRenderBackend& backend = canvas.getBackend();
    // The view must be set before beginFrame, which computes the frame's mapping from it.
    backend.setView(view);
    // The quads already come from a list, so recording them again would only cost a copy.
    backend.setKeepsLastFrame(false);
    backend.beginFrame(windowSize);
    for (const Quad& quad : quads) {
        backend.drawQuad(quad);
    }
    // endFrame draws the last pending batch and flushes SDL; savePng reads the surface, so it has
    // to come after.
    backend.endFrame();
    return canvas.savePng(path, error);
}

bool saveScreenshot(const std::string& path, std::string& error) {
    Size windowSize;
    const std::vector<Quad>& quads = lastDrawnQuads(windowSize);
    const GLView* view = Director::getInstance()->getOpenGLView();
    Size pixelSize = view ? view->getFrameSize() : windowSize;
    // The frame size may still be unset, and create refuses a side of 0, so a default stands in.
    if (pixelSize.width <= 0 || pixelSize.height <= 0) {
        pixelSize = GLView::DEFAULT_FRAME_SIZE;
    }
    if (windowSize.width <= 0 || windowSize.height <= 0) {
        windowSize = Director::getInstance()->getWinSize();
    }
    return writeQuadsAsPng(quads, windowSize, view, pixelSize, path, error);
}

}  // namespace engine
