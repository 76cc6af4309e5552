#include "engine/scene/NullRenderer.h"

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

void NullRenderer::resetCounts() {
    frames_ = 0;
    quads_ = 0;
    currentFrame_.clear();
    lastFrame_.clear();
}

}  // namespace engine
