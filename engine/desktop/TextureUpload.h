#pragma once
// Turns a decoded picture into a texture of one SDL renderer, in the pixel
// layout that renderer draws fastest: its first texture format. The software
// renderer blends a picture of another layout (a PNG decodes as RGBA, a JPEG
// as RGB, its target is ARGB) through a generic per-pixel path several times
// slower than between equal layouts.
//
// A picture without a single transparent pixel (every JPEG, most backgrounds)
// is uploaded with blending off: a software renderer then copies its rows
// instead of blending each pixel, for the same result. The backend switches
// blending on for a draw at less than full opacity.

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The texture, blending unless the picture is opaque, or null (SDL_GetError
// says why); the surface stays the caller's.
SDL_Texture* uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
