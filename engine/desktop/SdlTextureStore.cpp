/*
 * Loads a picture on the first request for its path and keeps the outcome, good or bad. On a miss
 * get calls load, which takes bytes from the TextureCache or falls back to readAndDecode; both
 * ways end in decode, where the picture is uploaded for the renderer. Failures travel back as an
 * empty PictureLevels, which get turns into null.
 */
#include "engine/desktop/SdlTextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PictureCheck.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

PictureLevels noPicture(const std::string& path) {
    logWarn("desktop: no picture '%s'; drawing a placeholder", path.c_str());
    return {};
}

}  // namespace

SdlTextureStore::~SdlTextureStore() {
    clear();
}

void SdlTextureStore::clear() {
    for (auto& [path, levels] : textures_) {
        destroyPictureLevels(levels);
    }
    textures_.clear();
}

const PictureLevels* SdlTextureStore::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found == textures_.end()) {
        // A failed load is stored as well: its count of 0 marks a known miss that is not tried
        // again until clear. Adding entries does not move existing ones in an unordered_map, so
        // pointers handed out earlier stay valid until clear.
        found = textures_.emplace(path, load(path)).first;
    }
    return found->second.count > 0 ? &found->second : nullptr;
}

PictureLevels SdlTextureStore::load(const std::string& path) {
    TextureCache& cache = TextureCache::getInstance();
    if (std::optional<CheckedPicture> checked = cache.takeCheckedPicture(path)) {
        return decode(checked->fullPath, checked->bytes);
    }
    // The cache has already said why (once); reading the file again would
    // only repeat its verdict.
    if (const Texture2D* known = cache.getTextureForKey(path); known && known->isPlaceholder()) {
        return noPicture(path);
    }
    return readAndDecode(path);
}

PictureLevels SdlTextureStore::readAndDecode(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    // An empty result means the name leads to no file.
    if (full.empty()) {
        return noPicture(path);
    }
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance().getBytesFromFile(full, bytes)) {
        logWarn("desktop: cannot read '%s'; drawing a placeholder", full.c_str());
        return {};
    }
    // Checked before the decoder sees it: a damaged chunk or a huge claimed
    // size would hang or exhaust memory inside it.
    int width = 0;
    int height = 0;
    std::string problem;
    if (!PictureCheck::check(bytes, width, height, problem)) {
        logWarn("desktop: picture '%s' is refused (%s); drawing a placeholder", full.c_str(),
                problem.c_str());
        return {};
    }
    return decode(full, bytes);
}

PictureLevels SdlTextureStore::decode(const std::string& full, const std::vector<uint8_t>& bytes) {
    // Reads the bytes in place without copying them, so they must outlive the decoding below.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 lets IMG_Load_RW close the source itself, also when decoding fails.
    SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!surface) {
        logWarn("desktop: cannot decode '%s' (%s); drawing a placeholder", full.c_str(), IMG_GetError());
        return {};
    }
    PictureLevels levels;
    std::string error;
    const bool uploaded = uploadPictureLevels(renderer_, surface, levels, error);
    // Freed before the result is looked at, so success and failure both release it.
    SDL_FreeSurface(surface);
    if (!uploaded) {
        logWarn("desktop: cannot upload '%s' (%s); drawing a placeholder", full.c_str(), error.c_str());
        return {};
    }
    return levels;
}

}  // namespace engine
