/*
 * Counts the frames and quads it receives and passes the quads to a recorder, while its last-frame
 * getters first have the director draw a skipped frame.
 */
#include "engine/scene/NullRenderer.h"

#include "engine/scene/Director.h"

namespace engine {

void NullRenderer::beginFrame(const Size& windowSize) {
    windowSize_ = windowSize;
    recorder_.beginFrame();
}

void NullRenderer::drawQuad(const Quad& quad) {
    ++quads_;
    recorder_.add(quad);
}

void NullRenderer::endFrame() {
    ++frames_;
    recorder_.endFrame();
}

void NullRenderer::drawSkippedFrame() const {
    // A backend the director is not using has no skipped frame to catch up on.
    Director* director = Director::getInstance();
    if (director->getRenderBackend() == this)
        director->drawSkippedFrame();
}

const std::vector<Quad>& NullRenderer::getLastFrameQuads() const {
    drawSkippedFrame();
    return recorder_.lastFrame();
}

const Size& NullRenderer::getLastWindowSize() const {
    drawSkippedFrame();
    return windowSize_;
}

// The window size is kept.
void NullRenderer::resetCounts() {
    frames_ = 0;
    quads_ = 0;
    recorder_.clear();
}

}  // namespace engine
