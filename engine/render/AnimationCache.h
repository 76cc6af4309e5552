#pragma once
// Frame animations by name.

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Animation.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache& getInstance();

    // Replaces an animation of the same name; a null animation is ignored.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is none.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

private:
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
