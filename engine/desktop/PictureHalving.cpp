/*
 * Shrinks a picture by averaging blocks of up to four source pixels into one. Colour is averaged
 * by alpha and alpha by the number of pixels, both in integers rounded to nearest. The source is
 * only read, and a failure returns null with nothing left allocated.
 */
#include "engine/desktop/PictureHalving.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// RGBA32 names a byte order, so bytes 0 to 2 are the colour and byte 3 is alpha on any machine.
// The row offset is widened before multiplying, so a large picture does not overflow int.
const uint8_t* pixelOf(SDL_Surface* surface, int x, int y) {
    return static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + x * 4;
}

}  // namespace

SDL_Surface* halvedPicture(SDL_Surface* rgba) {
    if (rgba == nullptr || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_SetError("halving needs an RGBA picture");
        return nullptr;
    }
    // A side of 5 becomes 3 and a side of 1 stays 1, so a caller that halves repeatedly needs its
    // own stop.
    const int width = (rgba->w + 1) / 2;
    const int height = (rgba->h + 1) / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (half == nullptr) {
        return nullptr;
    }
    if (SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) != 0) {
        SDL_FreeSurface(half);
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        auto* out = static_cast<uint8_t*>(half->pixels) + static_cast<ptrdiff_t>(y) * half->pitch;
        for (int x = 0; x < width; ++x, out += 4) {
            uint32_t weighted[3] = {0, 0, 0};
            uint32_t alpha = 0;
            uint32_t covered = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx;
                    const int sy = 2 * y + dy;
                    // Only an odd last column or row gets here. The block's first pixel is always
                    // inside, so covered ends as 1, 2 or 4 and never divides by zero.
                    if (sx >= rgba->w || sy >= rgba->h) {
                        continue;
                    }
                    const uint8_t* in = pixelOf(rgba, sx, sy);
                    for (int c = 0; c < 3; ++c) {
                        weighted[c] += static_cast<uint32_t>(in[c]) * in[3];
                    }
                    alpha += in[3];
                    ++covered;
                }
            }
            for (int c = 0; c < 3; ++c) {
                // One opaque pixel of red 200 beside three transparent ones gives (200 * 255 +
                // 127) / 255 = 200, so the red is kept, while alpha becomes (255 + 2) / 4 = 64. A
                // fully transparent block has no weight to divide by and becomes 0.
                out[c] = alpha == 0 ? 0 : static_cast<uint8_t>((weighted[c] + alpha / 2) / alpha);
            }
            out[3] = static_cast<uint8_t>((alpha + covered / 2) / covered);
        }
    }
    if (SDL_MUSTLOCK(rgba)) {
        SDL_UnlockSurface(rgba);
    }
    return half;
}

}  // namespace engine
