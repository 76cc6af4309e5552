#pragma once
// A picture at half its size, each pixel the average of the two by two it
// covers (one or two at an odd edge), weighted by their opacity, so that a
// transparent neighbour darkens nothing. Drawn much smaller than its size, a
// picture is sampled from such halvings: a sample then stands for every
// pixel under it, not for the one it happens to hit.

struct SDL_Surface;

namespace engine {

// The halving of a 32-bit RGBA picture (SDL_PIXELFORMAT_RGBA32), rounded up
// on odd sides; null when SDL cannot make the picture (SDL_GetError says
// why). The result is the caller's.
SDL_Surface* halvedPicture(SDL_Surface* rgba);

}  // namespace engine
