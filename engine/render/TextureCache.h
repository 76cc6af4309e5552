#pragma once
// Pictures by file name. A picture that is missing or unreadable is still
// served, as a placeholder of PLACEHOLDER_SIZE, so that screens keep their
// shape; each such path is logged once for the life of the process.
//
// While a renderer that decodes pixels is alive it asks the cache to keep the
// bytes of each accepted picture, already read and checked, until it takes
// them: so a picture file is read and checked once, not once for its size and
// again for its pixels. Headless play keeps none.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The bytes of a picture file that passed PictureCheck, and where they came from.
struct CheckedPicture {
    std::string fullPath;
    std::vector<uint8_t> bytes;
};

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

    // Counted, one call each per renderer, so that of two renderers alive
    // at once the first to go does not stop the keeping for the other.
    void beginKeepingCheckedBytes();
    void endKeepingCheckedBytes();
    // The kept bytes of a picture accepted since keeping began, moved out so
    // nothing stays after the upload; empty when none are kept for `path`.
    std::optional<CheckedPicture> takeCheckedPicture(const std::string& path);

private:
    Texture2D* load(const std::string& path);

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_set<std::string> reportedMissing_;
    std::unordered_map<std::string, CheckedPicture> checkedPictures_;
    int keepers_ = 0;
};

}  // namespace engine
