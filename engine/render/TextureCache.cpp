/*
 * Serves textures by path, loading on the first request and answering later ones from a map. load
 * resolves the path, checks and measures the file's bytes, and falls back to a placeholder when a
 * step fails. While the keeper count is above zero it also leaves the bytes for
 * takeCheckedPicture, under the same key as the texture, so removals clear both maps.
 */
#include "engine/render/TextureCache.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ImageSize.h"
#include "engine/render/PictureCheck.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second.get();
    }
    Texture2D* texture = load(path);
    // Placeholders are stored as well, so a file that turns up later is read only after its path
    // has been removed from the cache.
    textures_.emplace(path, RefPtr<Texture2D>(texture));
    return texture;
}

Texture2D* TextureCache::load(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    const std::string fullPath = path.empty() ? std::string() : files.fullPathForFilename(path);
    std::string problem = "file not found";
    if (!fullPath.empty()) {
        std::vector<uint8_t> bytes;
        int width = 0;
        int height = 0;
        if (!files.getBytesFromFile(fullPath, bytes)) {
            problem = "file unreadable";
        } else if (!PictureCheck::check(bytes, width, height, problem) ||
                   !readImageSize(bytes, width, height, problem)) {
            // `problem` says what is damaged or too large.
        } else {
            if (keepers_ > 0) {
                // Moving empties `bytes`, so this waits until both checks have read them.
                checkedPictures_[path] = CheckedPicture{fullPath, std::move(bytes)};
            }
            return Texture2D::create(path, Size(static_cast<float>(width), static_cast<float>(height)),
                                     false);
        }
    }
    // Removing textures leaves this set alone, so a path that is loaded again and fails again
    // stays silent.
    if (reportedMissing_.insert(path).second) {
        logWarn("picture '%s': %s; using a %gx%g placeholder", path.c_str(), problem.c_str(),
                PLACEHOLDER_SIZE.width, PLACEHOLDER_SIZE.height);
    }
    return Texture2D::create(path, PLACEHOLDER_SIZE, true);
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path) {
    textures_.erase(path);
    checkedPictures_.erase(path);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    checkedPictures_.clear();
}

void TextureCache::beginKeepingCheckedBytes() {
    ++keepers_;
}

void TextureCache::endKeepingCheckedBytes() {
    // With two keepers the first call leaves 1 and the bytes stay; the second reaches 0 and drops
    // those not taken. A call at 0 changes nothing.
    if (keepers_ > 0 && --keepers_ == 0) {
        checkedPictures_.clear();
    }
}

std::optional<CheckedPicture> TextureCache::takeCheckedPicture(const std::string& path) {
    auto found = checkedPictures_.find(path);
    if (found == checkedPictures_.end()) {
        return std::nullopt;
    }
    std::optional<CheckedPicture> taken(std::move(found->second));
    // Without the erase a second take would return an entry whose contents were already moved out,
    // instead of nullopt.
    checkedPictures_.erase(found);
    return taken;
}

}  // namespace engine
