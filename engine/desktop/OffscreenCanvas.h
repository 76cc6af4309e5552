#pragma once
// A picture in memory with SDL's software renderer on it and a render
// backend drawing there: screenshots without a display, tests and benchmarks.
// Needs no video driver.

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlRenderBackend;

class OffscreenCanvas {
public:
    OffscreenCanvas();
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False (with the reason) when the size is unusable or SDL cannot make the picture.
    bool create(int width, int height, std::string& error);
    bool isReady() const { return renderer_ != nullptr; }

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    SdlRenderBackend& getBackend() { return *backend_; }
    const SdlRenderBackend& getBackend() const { return *backend_; }
    SDL_Renderer* getRenderer() const { return renderer_; }

    // The pixel at (x, y), counted from the top left; transparent black outside.
    Color4B pixelAt(int x, int y) const;
    // Writes a PNG through a temporary file and a rename, so a reader never
    // sees half a picture.
    bool savePng(const std::string& path, std::string& error) const;

private:
    void destroy();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
