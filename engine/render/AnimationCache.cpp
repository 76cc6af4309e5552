/*
 * Holds one process-wide map from names to animations, whose RefPtr entries last until they are
 * replaced or removed.
 */
#include "engine/render/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) {
        animations_[name] = animation;
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto found = animations_.find(name);
    // The pointer is borrowed from the map; a caller that may outlast the entry must retain it.
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

void AnimationCache::removeAllAnimations() {
    animations_.clear();
}

}  // namespace engine
