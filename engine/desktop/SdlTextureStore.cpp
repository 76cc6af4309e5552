#include "engine/desktop/SdlTextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/desktop/TextureUpload.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PictureCheck.h"

namespace engine {

SdlTextureStore::~SdlTextureStore() {
    clear();
}

void SdlTextureStore::clear() {
    for (auto& [path, texture] : textures_) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
    textures_.clear();
}

SDL_Texture* SdlTextureStore::get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second;
    }
    SDL_Texture* texture = load(path);
    textures_.emplace(path, texture);
    return texture;
}

SDL_Texture* SdlTextureStore::load(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        logWarn("desktop: no picture '%s'; drawing a placeholder", path.c_str());
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance().getBytesFromFile(full, bytes)) {
        logWarn("desktop: cannot read '%s'; drawing a placeholder", full.c_str());
        return nullptr;
    }
    // Checked before the decoder sees it: a damaged chunk or a huge claimed
    // size would hang or exhaust memory inside it.
    int width = 0;
    int height = 0;
    std::string problem;
    if (!PictureCheck::check(bytes, width, height, problem)) {
        logWarn("desktop: picture '%s' is refused (%s); drawing a placeholder", full.c_str(),
                problem.c_str());
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!surface) {
        logWarn("desktop: cannot decode '%s' (%s); drawing a placeholder", full.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = uploadTexture(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        logWarn("desktop: cannot upload '%s' (%s); drawing a placeholder", full.c_str(), SDL_GetError());
        return nullptr;
    }
    return texture;
}

}  // namespace engine
