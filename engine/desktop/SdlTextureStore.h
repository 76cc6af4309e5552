#pragma once
// Pictures decoded for one SDL renderer, by asset path, each with its
// halvings (PictureLevels). A picture that is missing or cannot be decoded is
// remembered as missing (one log line per path), so a screen full of
// placeholders does not touch the disk every frame.

#include <string>
#include <unordered_map>

#include "engine/desktop/PictureLevels.h"

struct SDL_Renderer;

namespace engine {

class SdlTextureStore {
public:
    explicit SdlTextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // Null when the picture cannot be shown.
    const PictureLevels* get(const std::string& path);
    size_t size() const { return textures_.size(); }
    void clear();

private:
    PictureLevels load(const std::string& path);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, PictureLevels> textures_;  // owned; no levels = missing
};

}  // namespace engine
