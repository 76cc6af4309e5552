/*
 * Turns a surface into a linearly filtered texture, converting it first if the renderer prefers
 * another layout with alpha. The opacity scan runs on the surface that was really uploaded, and
 * its answer picks the blend mode.
 */
#include "engine/desktop/TextureUpload.h"

#include <SDL.h>

#include <cstddef>

namespace engine {

namespace {
// Whether no pixel of the picture lets anything below show through.
bool isOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    // In doubt the answer is false: blending an opaque picture only costs time, while copying a
    // transparent one would draw wrong pixels.
    if (SDL_HasColorKey(surface) || format->palette != nullptr) {
        return false;
    }
    if (!SDL_ISPIXELFORMAT_ALPHA(format->format)) {
        return true;
    }
    // The scan below reads each pixel as one Uint32, so it needs four-byte pixels with an alpha
    // mask.
    if (format->BytesPerPixel != 4 || format->Amask == 0) {
        return false;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    bool opaque = true;
    const auto* rows = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width times four, so the step is
        // made in bytes before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // With a mask of 0xFF000000, the pixel 0xFE102030 leaves 0xFE000000, which differs
            // from the mask and ends both loops.
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return opaque;
}
}  // namespace

SDL_Texture* uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RendererInfo info;
    SDL_Surface* converted = nullptr;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0 &&
        surface->format->format != info.texture_formats[0] &&
        SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0])) {
        // Without the conversion SDL would pick the picture's own layout.
        converted = SDL_ConvertSurfaceFormat(surface, info.texture_formats[0], 0);
    }
    // If the conversion fails, the surface is uploaded in its own layout.
    SDL_Surface* uploaded = converted ? converted : surface;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, uploaded);
    if (texture) {
        SDL_SetTextureBlendMode(texture, isOpaque(uploaded) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    if (converted) {
        SDL_FreeSurface(converted);
    }
    return texture;
}

}  // namespace engine
