#pragma once
// A frame animation: sprite frames shown one after another, each for
// `delayPerUnit` seconds. Kept by name in the AnimationCache.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit);

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
