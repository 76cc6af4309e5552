#pragma once
// The headless backend: draws nothing, counts frames and quads, and keeps the
// quads of the last finished frame for tests.

#include <cstddef>
#include <vector>

#include "engine/scene/RenderBackend.h"

namespace engine {

class NullRenderer : public RenderBackend {
public:
    void beginFrame(const Size& windowSize) override;
    void drawQuad(const Quad& quad) override;
    void endFrame() override;

    size_t getFrameCount() const { return frames_; }
    size_t getQuadCount() const { return quads_; }
    const std::vector<Quad>& getLastFrameQuads() const { return lastFrame_; }
    const Size& getLastWindowSize() const { return windowSize_; }
    void resetCounts();

private:
    size_t frames_ = 0;
    size_t quads_ = 0;
    Size windowSize_;
    std::vector<Quad> currentFrame_;
    std::vector<Quad> lastFrame_;
};

}  // namespace engine
