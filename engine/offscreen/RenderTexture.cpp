/*
 * Records the quads of the visited node trees, then has end() turn them into pixels in one go.
 * begin() must come first: visit() and end() do nothing unless drawing_ is set, and end() clears
 * it. The made flag, set only by a successful draw, gates getPixel() and saveToFile(), so pixels
 * of an earlier round are not handed out after a new begin() or a failed draw.
 */
#include "engine/offscreen/RenderTexture.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/offscreen/PixelPicture.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderBackend.h"

namespace engine {
namespace {

// As large as the desktop canvas accepts.
constexpr int MAX_SIDE = 16384;

// Keeps the quads of the trees visited between begin and end.
class QuadRecorder : public RenderBackend {
public:
    // Also drops the quads of a begin() that was never ended.
    void beginFrame(const Size&) override { quads.clear(); }
    void drawQuad(const Quad& quad) override { quads.push_back(quad); }
    void endFrame() override {}
    std::vector<Quad> quads;
};

}  // namespace

struct RenderTexture::Picture {
    QuadRecorder recorder;
    PixelPicture pixels;
    bool made = false;
};

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::canMakePixels() {
    return PixelPicture::available();
}

RenderTexture::RenderTexture() : picture_(std::make_unique<Picture>()) {}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height) {
    // Both sides must lie in 1 to 16384, so 0x10 and 20000x10 are refused before any size is
    // stored.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        logWarn("render target: a picture of %dx%d pixels cannot be made", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void RenderTexture::begin() {
    picture_->recorder.beginFrame(Size(static_cast<float>(width_), static_cast<float>(height_)));
    picture_->made = false;
    drawing_ = true;
}

void RenderTexture::visit(Node* node) {
    if (!drawing_ || node == nullptr)
        return;
    node->visit(picture_->recorder, AffineTransform::identity());
}

void RenderTexture::end() {
    if (!drawing_)
        return;
    drawing_ = false;
    if (!PixelPicture::available()) {
        // Static, so the notice is logged once for the whole process, not once per target.
        static bool told = false;
        if (!told) {
            told = true;
            logWarn(
                "render target: this build has no off-screen renderer (SDL2 missing); nothing is "
                "drawn or saved");
        }
    } else {
        std::string error;
        picture_->made = picture_->pixels.draw(picture_->recorder.quads, width_, height_, error);
        if (!picture_->made)
            logError("render target: %s", error.c_str());
    }
    // Recorded quads are of no use after this point, whether or not the draw worked.
    picture_->recorder.quads.clear();
}

bool RenderTexture::hasPixels() const {
    return picture_->made;
}

Color4B RenderTexture::getPixel(int x, int y) const {
    return picture_->made ? picture_->pixels.pixelAt(x, y) : Color4B(0, 0, 0, 0);
}

bool RenderTexture::saveToFile(const std::string& name) const {
    if (!picture_->made) {
        // Without a renderer, end() has already said why.
        if (PixelPicture::available())
            logWarn("render target: nothing drawn to save as %s", name.c_str());
        return false;
    }
    // "a.png" is appended to the writable path as it stands, while "/tmp/a.png" is used unchanged.
    // The empty() test comes first because front() is undefined on an empty string.
    const std::string path =
        !name.empty() && name.front() == '/' ? name : FileUtils::getInstance().getWritablePath() + name;
    std::string error;
    if (!picture_->pixels.savePng(path, error)) {
        logError("render target: %s", error.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
