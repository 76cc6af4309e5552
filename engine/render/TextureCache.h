#pragma once
// Pictures by file name. A picture that is missing or unreadable is still
// served, as a placeholder of PLACEHOLDER_SIZE, so that screens keep their
// shape; each such path is logged once for the life of the process.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static constexpr Size PLACEHOLDER_SIZE{64, 64};

    static TextureCache& getInstance();

    // Never null: the cached picture, a newly read one, or a placeholder.
    Texture2D* addImage(const std::string& path);
    // Null when the path was never added (or was removed).
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();

private:
    Texture2D* load(const std::string& path);

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
