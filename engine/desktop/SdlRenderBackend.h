#pragma once
// Draws the director's quads onto an SDL renderer (a window's or an
// off-screen surface's), in the order they come.
//
// - Quads are gathered into batches: a run of quads of the same picture (or
//   of solid quads) under the same clip goes out in one SDL_RenderGeometry
//   call when the run ends (another picture or clip, a placeholder, the end
//   of the frame). Quads wholly outside the view or their clip are left out.
// - Pictures come from files through SDL2_image, cached per path; a sprite
//   frame's name is looked up in the sprite-frame cache for its sheet file,
//   its rectangle and whether it is stored turned.
// - Pictures are filtered linearly; a quad drawn at less than half its
//   picture's size is drawn from one of the picture's halvings (PictureLevels).
// - Colour and opacity tint the picture; solid quads are filled with alpha.
// - Corners may be anywhere (rotation, uneven scale, mirroring).
// - A quad whose picture cannot be shown becomes a placeholder: a rectangle
//   of PLACEHOLDER_COLOR (tinted like the picture would be), outlined, with
//   the picture's name written small across it.
// - A quad's clip rectangle (a clipping scroll view's bounds) cuts what it draws.
// - Design points map to pixels through the director's view (letter-box
//   borders stay black); without a view the window size fills the output.
//
// The quads of the last finished frame are kept, so a screenshot can draw
// that frame again off screen.

#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/PixelMapping.h"
#include "engine/scene/QuadRecorder.h"
#include "engine/scene/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class GLView;
class NameLabels;
class SdlTextureStore;
struct PictureLevels;

class SdlRenderBackend : public RenderBackend {
public:
    static constexpr Color3B PLACEHOLDER_COLOR{176, 186, 204};
    static constexpr Color3B PLACEHOLDER_OUTLINE{96, 104, 122};
    static constexpr Color3B PLACEHOLDER_TEXT{40, 44, 56};
    // Names on placeholders, in design points.
    static constexpr float NAME_TEXT_SIZE = 14;

    // The renderer is not owned and must outlive this backend.
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;

    // The view whose mapping applies; by default (null) the director's.
    void setView(const GLView* view) { view_ = view; }
    // On by default; a benchmark may switch the copy off.
    void setKeepsLastFrame(bool keep) { keepsLastFrame_ = keep; }
    // Design points land one to one on the output's pixels, whatever view
    // the director has: an off-screen target of its own size.
    void setPlainMapping(bool plain) { plainMapping_ = plain; }
    // What each frame starts from; opaque black by default (a target keeps
    // what nothing covers transparent).
    void setClearColor(const Color4B& color) { clearColor_ = color; }

    void beginFrame(const Size& windowSize) override;
    void drawQuad(const Quad& quad) override;
    void endFrame() override;

    const PixelMapping& getMapping() const { return mapping_; }
    const std::vector<Quad>& getLastFrameQuads() const { return recorder_.lastFrame(); }
    const Size& getLastWindowSize() const { return lastWindowSize_; }
    // SDL_RenderGeometry calls (one per batch) of the last finished frame.
    size_t getLastFrameBatchCount() const { return lastBatches_; }
    // Frames finished since the last call (the window presents only when one was).
    bool takeFinishedFrame();
    size_t getCachedPictureCount() const;

private:
    struct Source {
        SDL_Texture* texture = nullptr;
        float x = 0, y = 0, width = 0, height = 0;  // in the picture's pixels, y down
        bool rotated = false;
        int textureWidth = 1, textureHeight = 1;
    };
    // Where a picture name leads: its textures and, for a sprite frame, its rectangle.
    struct Picture {
        const PictureLevels* levels = nullptr;
        Rect frameRect;
        bool frameRotated = false;
        int width = 1, height = 1;
    };
    const Picture& lookUp(const std::string& image);
    // The texture and rectangle to draw the quad's picture from, at the
    // picture's level for the quad's size on the output.
    bool resolve(const Quad& quad, const Vec2 (&pixels)[4], Source& out);
    void chooseLevel(const Picture& picture, const Vec2 (&pixels)[4], Source& source) const;
    // False when nothing of the quad can show: outside the view, or its clip.
    bool mayShow(const Vec2 (&pixels)[4], const Quad& quad) const;
    void addToBatch(SDL_Texture* texture, const Rect& clip, const Vec2 (&pixels)[4], const Vec2 (&uv)[4],
                    const Color3B& color, uint8_t opacity, bool turned);
    void flushBatch();
    void drawPlaceholder(const Quad& quad, const Vec2 (&pixels)[4]);
    void drawName(const std::string& image, const Vec2 (&pixels)[4], uint8_t opacity);
    void toPixels(const Quad& quad, Vec2 (&out)[4]) const;
    void applyClip(const Rect& windowRect);

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlTextureStore> textures_;
    std::unique_ptr<NameLabels> names_;
    const GLView* view_ = nullptr;
    PixelMapping mapping_;
    bool keepsLastFrame_ = true;
    bool plainMapping_ = false;
    Color4B clearColor_{0, 0, 0, 255};
    bool frameFinished_ = false;
    Size windowSize_;
    Size lastWindowSize_;
    QuadRecorder recorder_;

    // The batch being gathered; kept between frames so batching allocates nothing.
    SDL_Texture* batchTexture_ = nullptr;
    size_t batches_ = 0;
    size_t lastBatches_ = 0;
    Rect batchClip_;
    bool batchTranslucent_ = false;  // a quad of the batch is drawn below full opacity
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // The last picture looked up: a run of one picture's quads looks it up once.
    std::string lastImage_;
    Picture lastPicture_;
};

}  // namespace engine
