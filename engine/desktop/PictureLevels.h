#pragma once
// One picture as textures of falling sizes: the picture itself and its
// halvings, down to a thirty-second. A quad drawn at a fraction of the
// picture's size is drawn from the smallest level still at least as large
// as what it draws, so the renderer's linear filter never scales by less
// than a half. Filtered from the full picture, a strong reduction (a 70
// pixel font shown at 10) samples a few of its pixels and drops the rest:
// thin strokes come and go with their position.

#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct PictureLevels {
    static constexpr int MAX_LEVELS = 6;

    // Level k is the picture halved k times (odd sides rounded up).
    SDL_Texture* textures[MAX_LEVELS] = {};
    int widths[MAX_LEVELS] = {};
    int heights[MAX_LEVELS] = {};
    int count = 0;

    SDL_Texture* picture() const { return count > 0 ? textures[0] : nullptr; }
    // The level to draw from when the picture is shown at `scale` times its
    // size (the larger of its two axes' scales).
    int levelFor(float scale) const;
};

// Uploads the decoded picture and its halvings to the renderer; false (with
// the reason) when not even the picture itself can be uploaded. A halving
// that fails only ends the levels early. The surface stays the caller's.
bool uploadPictureLevels(SDL_Renderer* renderer, SDL_Surface* decoded, PictureLevels& out,
                         std::string& error);

void destroyPictureLevels(PictureLevels& levels);

}  // namespace engine
