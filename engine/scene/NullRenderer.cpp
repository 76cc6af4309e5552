#include "engine/scene/NullRenderer.h"

#include "engine/scene/Director.h"

namespace engine {

void NullRenderer::beginFrame(const Size& windowSize) {
    windowSize_ = windowSize;
    currentFrame_.clear();
}

void NullRenderer::drawQuad(const Quad& quad) {
    ++quads_;
    currentFrame_.push_back(quad);
}

void NullRenderer::endFrame() {
    ++frames_;
    lastFrame_.swap(currentFrame_);
    currentFrame_.clear();
}

void NullRenderer::drawSkippedFrame() const {
    Director* director = Director::getInstance();
    if (director->getRenderBackend() == this)
        director->drawSkippedFrame();
}

const std::vector<Quad>& NullRenderer::getLastFrameQuads() const {
    drawSkippedFrame();
    return lastFrame_;
}

const Size& NullRenderer::getLastWindowSize() const {
    drawSkippedFrame();
    return windowSize_;
}

void NullRenderer::resetCounts() {
    frames_ = 0;
    quads_ = 0;
    currentFrame_.clear();
    lastFrame_.clear();
}

}  // namespace engine
