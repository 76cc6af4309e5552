#include "engine/desktop/TextureUpload.h"

#include <SDL.h>

namespace engine {

SDL_Texture* uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RendererInfo info;
    SDL_Surface* converted = nullptr;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0 &&
        surface->format->format != info.texture_formats[0] &&
        SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0])) {
        // Without the conversion SDL would pick the picture's own layout.
        converted = SDL_ConvertSurfaceFormat(surface, info.texture_formats[0], 0);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted ? converted : surface);
    if (converted) {
        SDL_FreeSurface(converted);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace engine
