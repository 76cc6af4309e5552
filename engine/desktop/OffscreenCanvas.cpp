/*
 * Builds a software-rendered canvas in layers: a surface holds the pixels, an SDL renderer draws
 * on that surface, and a render backend draws through that renderer. create makes them in this
 * order and destroy takes them down in reverse, because each layer points at the one below it. A
 * caller creates the canvas, draws a frame through the backend, ends the frame, and then reads the
 * surface with pixelAt or savePng.
 */
#include "engine/desktop/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/desktop/SdlRenderBackend.h"

namespace engine {
namespace {

// Large enough for any frame the options accept.
constexpr int MAX_SIDE = 16384;

}  // namespace

OffscreenCanvas::OffscreenCanvas() = default;

OffscreenCanvas::~OffscreenCanvas() {
    destroy();
}

// The backend goes first because its texture store and name labels were made on the renderer, and
// the renderer goes before the surface it draws on. Every pointer is cleared, so running this
// again, or on a canvas never created, does nothing.
void OffscreenCanvas::destroy() {
    backend_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    width_ = height_ = 0;
}

// An existing picture is dropped first, even when the new size is then refused. The sizes and the
// backend are set only after both SDL objects exist, so a failed call leaves isReady false and
// both sides 0.
bool OffscreenCanvas::create(int width, int height, std::string& error) {
    destroy();
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        error = "an off-screen picture of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels cannot be made";
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error = std::string("cannot make an off-screen picture: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The message is built before destroy runs, so that cleanup cannot replace SDL's error
        // text.
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        destroy();
        return false;
    }
    width_ = width;
    height_ = height;
    backend_ = std::make_unique<SdlRenderBackend>(renderer_);
    return true;
}

// Reads the surface directly, so a frame's drawing shows here once endFrame has flushed it.
Color4B OffscreenCanvas::pixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color4B(0, 0, 0, 0);
    }
    SDL_LockSurface(surface_);
    // Rows are stepped by the pitch in bytes, which may exceed width * 4; only then is the row
    // read as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    SDL_UnlockSurface(surface_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return Color4B(r, g, b, a);
}

bool OffscreenCanvas::savePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = "no off-screen picture to save";
        return false;
    }
    // The partial file lies in the same directory as the target, so the rename stays within one
    // directory. Both failure paths remove it.
    const std::string partial = path + ".part";
    if (IMG_SavePNG(surface_, partial.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path;
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
