#pragma once
// Turns a decoded picture into a texture of one SDL renderer, in the pixel
// layout that renderer draws fastest: its first texture format. The software
// renderer blends a picture of another layout (a PNG decodes as RGBA, a JPEG
// as RGB, its target is ARGB) through a generic per-pixel path several times
// slower than between equal layouts.

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A blending texture, or null (SDL_GetError says why); the surface stays the caller's.
SDL_Texture* uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
