/*
 * Builds the chain of ever smaller textures for a picture and picks the one to draw from at a
 * given scale. Each level is halved from the one before it in memory and then uploaded, so only
 * two surfaces of the chain are alive at a time. Entries below count hold valid textures, and
 * destroyPictureLevels relies on that.
 */
#include "engine/desktop/PictureLevels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/desktop/PictureHalving.h"
#include "engine/desktop/TextureUpload.h"

namespace engine {

// The negated test also sends NaN to level 0. At scale 0.5 log2 gives 1 and so level 1; a 70 pixel
// picture shown at 10 gives log2(7) = 2.8 and so level 2, which is 18 pixels wide.
int PictureLevels::levelFor(float scale) const {
    if (count <= 1 || !(scale > 0) || scale >= 1) {
        return 0;
    }
    // Halving k times keeps a level at least as large as the draw while
    // 2^k <= 1 / scale; the small allowance keeps an exact half on level 1.
    const int level = static_cast<int>(std::floor(std::log2(1.0f / scale) + 1e-3f));
    return std::clamp(level, 0, count - 1);
}

bool uploadPictureLevels(SDL_Renderer* renderer, SDL_Surface* decoded, PictureLevels& out,
                         std::string& error) {
    // Overwrites the handles without destroying them, so pass an empty or already destroyed set.
    out = PictureLevels();
    SDL_Texture* picture = uploadTexture(renderer, decoded);
    if (picture == nullptr) {
        error = SDL_GetError();
        return false;
    }
    out.textures[0] = picture;
    out.widths[0] = decoded->w;
    out.heights[0] = decoded->h;
    out.count = 1;
    // The halvings start from a converted copy, which leaves the caller's surface alone and has
    // the format halvedPicture insists on. A null copy just skips the loop.
    SDL_Surface* level = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    // A 70x20 picture gives widths 70, 35, 18, 9, 5 and 3, then stops at the level limit; a small
    // one stops at 1x1.
    while (level != nullptr && out.count < PictureLevels::MAX_LEVELS && (level->w > 1 || level->h > 1)) {
        SDL_Surface* half = halvedPicture(level);
        SDL_FreeSurface(level);
        level = half;
        SDL_Texture* texture = level != nullptr ? uploadTexture(renderer, level) : nullptr;
        if (texture == nullptr) {
            break;
        }
        out.textures[out.count] = texture;
        out.widths[out.count] = level->w;
        out.heights[out.count] = level->h;
        ++out.count;
    }
    // Frees the last level made, also when its upload failed; after a failed halving there is
    // none.
    if (level != nullptr) {
        SDL_FreeSurface(level);
    }
    return true;
}

void destroyPictureLevels(PictureLevels& levels) {
    for (int k = 0; k < levels.count; ++k) {
        SDL_DestroyTexture(levels.textures[k]);
    }
    // Resetting count makes a second call harmless.
    levels = PictureLevels();
}

}  // namespace engine
