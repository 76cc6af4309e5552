#pragma once
// The pixels behind a RenderTexture: quads drawn by the desktop software
// renderer (SDL2) onto a picture in memory. A build without SDL2 has no such
// renderer; then available() is false and nothing is ever drawn.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

class PixelPicture {
public:
    static bool available();

    PixelPicture();
    ~PixelPicture();
    PixelPicture(const PixelPicture&) = delete;
    PixelPicture& operator=(const PixelPicture&) = delete;

    // Draws the quads (window points, one per pixel, origin bottom-left) on
    // a transparent picture of that size; false with the reason otherwise.
    bool draw(const std::vector<Quad>& quads, int width, int height, std::string& error);
    // From the top left; transparent black where nothing was drawn yet.
    Color4B pixelAt(int x, int y) const;
    bool savePng(const std::string& path, std::string& error) const;

private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine
