/*
 * Draws a list of quads into a canvas in memory, from which single pixels can be read or a PNG
 * written. The build flag picks one of two bodies for the same class: one forwards to the SDL
 * canvas, the other refuses to draw or save with an error text and reads as transparent black.
 */
#include "engine/offscreen/PixelPicture.h"

#ifdef TAPSTAGE_DESKTOP
#include "engine/desktop/OffscreenCanvas.h"
#include "engine/desktop/SdlRenderBackend.h"
#endif

namespace engine {

#ifdef TAPSTAGE_DESKTOP

struct PixelPicture::Canvas {
    OffscreenCanvas canvas;
};

bool PixelPicture::available() {
    return true;
}

bool PixelPicture::draw(const std::vector<Quad>& quads, int width, int height, std::string& error) {
    // A fresh canvas each time: its renderer caches decoded pictures, and a
    // file drawn again (a screenshot trimmed in place) must be read as it is now.
    OffscreenCanvas& canvas = canvas_->canvas;
    if (!canvas.create(width, height, error))
        return false;
    SdlRenderBackend& backend = canvas.getBackend();
    backend.setPlainMapping(true);
    // Alpha 0, so that pixels no quad covers stay transparent.
    backend.setClearColor(Color4B(0, 0, 0, 0));
    backend.setKeepsLastFrame(false);
    backend.beginFrame(Size(static_cast<float>(width), static_cast<float>(height)));
    for (const Quad& quad : quads) {
        backend.drawQuad(quad);
    }
    backend.endFrame();
    return true;
}

Color4B PixelPicture::pixelAt(int x, int y) const {
    return canvas_->canvas.pixelAt(x, y);
}

bool PixelPicture::savePng(const std::string& path, std::string& error) const {
    return canvas_->canvas.savePng(path, error);
}

#else

// Empty but complete, so that the constructor and destructor below compile in both builds.
struct PixelPicture::Canvas {};

bool PixelPicture::available() {
    return false;
}

bool PixelPicture::draw(const std::vector<Quad>&, int, int, std::string& error) {
    error = "this build has no off-screen renderer (SDL2 missing)";
    return false;
}

Color4B PixelPicture::pixelAt(int, int) const {
    return Color4B(0, 0, 0, 0);
}

bool PixelPicture::savePng(const std::string&, std::string& error) const {
    error = "this build has no off-screen renderer (SDL2 missing)";
    return false;
}

#endif

PixelPicture::PixelPicture() : canvas_(std::make_unique<Canvas>()) {}

// Defined here, where Canvas is complete, because unique_ptr cannot delete an incomplete type.
PixelPicture::~PixelPicture() = default;

}  // namespace engine
