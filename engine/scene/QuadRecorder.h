#pragma once
// The quads of the last finished frame, kept for reading after it, in two
// buffers that take turns: a frame overwrites the quads of the frame before
// last in place, so once frames stop growing keeping them allocates nothing.

#include <cstddef>
#include <vector>

#include "engine/scene/RenderBackend.h"

namespace engine {

class QuadRecorder {
public:
    void beginFrame() { used_ = 0; }
    void add(const Quad& quad) {
        if (used_ < current_.size()) {
            current_[used_] = quad;
        } else {
            current_.push_back(quad);
        }
        ++used_;
    }
    void endFrame() {
        current_.resize(used_);
        last_.swap(current_);
        used_ = 0;
    }
    void clear() {
        current_.clear();
        last_.clear();
        used_ = 0;
    }
    const std::vector<Quad>& lastFrame() const { return last_; }

private:
    std::vector<Quad> current_;
    std::vector<Quad> last_;
    size_t used_ = 0;
};

}  // namespace engine
