#pragma once
// Pictures decoded for one SDL renderer, by asset path, each with its
// halvings (PictureLevels). A picture that is missing or cannot be decoded is
// remembered as missing (one log line per path), so a screen full of
// placeholders does not touch the disk every frame.
//
// A picture the TextureCache has read and checked is decoded from the bytes
// it kept, and one it turned into a placeholder is not read again; only a
// picture that never came through the cache is read and checked here.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
    PictureLevels readAndDecode(const std::string& path);
    PictureLevels decode(const std::string& fullPath, const std::vector<uint8_t>& bytes);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, PictureLevels> textures_;  // owned; no levels = missing
};

}  // namespace engine
