#pragma once
// The headless backend: keeps no pixels, so the director walks the scene
// through it only when a frame is asked for. It counts the frames and quads
// it was given and keeps the quads of the last one: asking for those (or for
// the window size) when the director's last frame was skipped draws that
// frame first, so tests and screenshots see what would have been drawn.

#include <cstddef>
#include <vector>

#include "engine/scene/QuadRecorder.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

class NullRenderer : public RenderBackend {
public:
    void beginFrame(const Size& windowSize) override;
    void drawQuad(const Quad& quad) override;
    void endFrame() override;
    bool keepsPixels() const override { return false; }

    size_t getFrameCount() const { return frames_; }
    size_t getQuadCount() const { return quads_; }
    const std::vector<Quad>& getLastFrameQuads() const;
    const Size& getLastWindowSize() const;
    void resetCounts();

private:
    void drawSkippedFrame() const;

    size_t frames_ = 0;
    size_t quads_ = 0;
    Size windowSize_;
    QuadRecorder recorder_;
};

}  // namespace engine
