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
//
// Textures are scaled with linear filtering: sampled at single pixels, a
// picture drawn smaller than its size loses or keeps each thin stroke by
// chance of where it falls (the dot of an "i" merges into its stem). Below
// half its size a picture is drawn from its halvings (PictureLevels). A
// picture drawn at its own size on whole pixels is copied unchanged.

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The texture, blending unless the picture is opaque, or null (SDL_GetError
// says why); the surface stays the caller's.
SDL_Texture* uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
