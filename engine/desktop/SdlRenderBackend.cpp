/*
 * Turns quads in window points into SDL geometry, one frame at a time. beginFrame fixes the
 * mapping and clears the output, drawQuad converts, culls and queues each quad, and endFrame draws
 * what is still queued. Neighbouring quads with the same texture and clip share a batch, which is
 * drawn when either changes, so drawing order is kept. A quad whose picture cannot be found is
 * drawn at once as a labelled placeholder. Between batches the renderer's clip is the viewport,
 * and code that narrows it puts it back.
 */
#include "engine/desktop/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/desktop/NameLabels.h"
#include "engine/desktop/PictureLevels.h"
#include "engine/desktop/SdlTextureStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Two triangles on the diagonal from bottom-right to top-left: the order in
// which the software renderer recognises an upright rectangle and copies it
// whole instead of filling two triangles (eight times slower).
constexpr int INDICES[6] = {0, 1, 3, 1, 2, 3};
// The other diagonal, for a picture turned in its sheet: the software
// renderer's rectangle copy would ignore the turn, the triangles keep it.
constexpr int TURNED_INDICES[6] = {0, 1, 2, 0, 2, 3};

// The upright box around the corners; for a turned quad it is larger than the quad.
SDL_FRect boundsOf(const Vec2 (&p)[4]) {
    const Rect r = boundsOfCorners(p);
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}

// Multiplies channel by channel and rounds down: 200 tinted by 128 gives 100, and 255 leaves a
// channel as it was.
Color3B tint(const Color3B& base, const Color3B& by) {
    return Color3B(static_cast<uint8_t>(base.r * by.r / 255), static_cast<uint8_t>(base.g * by.g / 255),
                   static_cast<uint8_t>(base.b * by.b / 255));
}

// Rounds outwards so that partly covered pixels count: 10.2 to 20.5 becomes x 10 with width 11.
SDL_Rect enclosing(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.getMinX()));
    const int y0 = static_cast<int>(std::floor(r.getMinY()));
    const int x1 = static_cast<int>(std::ceil(r.getMaxX()));
    const int y1 = static_cast<int>(std::ceil(r.getMaxY()));
    return {x0, y0, x1 - x0, y1 - y0};
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The renderer is borrowed: it must outlive this object, whose texture store and labels are made
// on it.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(std::make_unique<SdlTextureStore>(renderer)),
      names_(std::make_unique<NameLabels>(renderer)) {
    // Pixels are needed from now on: the bytes the cache reads for a
    // picture's size are kept for the store to decode.
    TextureCache::getInstance().beginKeepingCheckedBytes();
}

// Answers the constructor's begin call, one for one for each backend, including the temporary one
// behind a screenshot.
SdlRenderBackend::~SdlRenderBackend() {
    TextureCache::getInstance().endKeepingCheckedBytes();
}

size_t SdlRenderBackend::getCachedPictureCount() const {
    return textures_->size();
}

// Reading clears the flag, so several frames finished between two calls are reported once.
bool SdlRenderBackend::takeFinishedFrame() {
    const bool finished = frameFinished_;
    frameFinished_ = false;
    return finished;
}

void SdlRenderBackend::beginFrame(const Size& windowSize) {
    windowSize_ = windowSize;
    recorder_.beginFrame();
    batches_ = 0;
    // Sheets and pictures may have changed between frames.
    lastImage_.clear();
    lastPicture_ = Picture();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // A plain mapping wins over everything, then the view set on this backend, then the
    // director's. The null view of a plain mapping stretches the window over the output.
    const GLView* view = plainMapping_ ? nullptr : view_ ? view_ : Director::getInstance()->getOpenGLView();
    mapping_ = PixelMapping::make(view, windowSize, width, height);

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    // The clear covers the whole output, letter-box borders included; only afterwards is drawing
    // limited to the viewport.
    SDL_RenderClear(renderer_);
    const SDL_Rect clip = enclosing(mapping_.viewport);
    SDL_RenderSetClipRect(renderer_, &clip);
}

// The pending batch has to go out before SDL's own queue is flushed, or the frame would lack its
// last quads. Nothing is presented here; the flag read by takeFinishedFrame tells that a frame is
// ready.
void SdlRenderBackend::endFrame() {
    flushBatch();
    SDL_RenderFlush(renderer_);
    lastBatches_ = batches_;
    if (keepsLastFrame_) {
        recorder_.endFrame();
    }
    lastWindowSize_ = windowSize_;
    frameFinished_ = true;
}

void SdlRenderBackend::drawQuad(const Quad& quad) {
    // Recorded before any test, so the kept frame also holds quads that are invisible or off the
    // output here. A replay at another size then decides for itself what shows.
    if (keepsLastFrame_) {
        recorder_.add(quad);
    }
    if (quad.opacity == 0) {
        return;
    }
    Vec2 p[4];
    toPixels(quad, p);
    if (!mayShow(p, quad)) {
        return;
    }
    if (quad.image.empty()) {
        // Without a texture the coordinates are unused, so zeros will do.
        const Vec2 none[4] = {};
        addToBatch(nullptr, quad.clip, p, none, quad.color, quad.opacity, false);
        return;
    }
    Source s;
    if (!resolve(quad, p, s)) {
        // The placeholder is drawn immediately, so quads queued earlier must be drawn first to
        // stay beneath it.
        flushBatch();
        drawPlaceholder(quad, p);
        return;
    }
    // Texture corners for bottom-left, bottom-right, top-right, top-left of
    // the picture; a turned frame lies a quarter turn clockwise in its sheet.
    Vec2 uv[4];
    // Width and height are those of the upright picture. A 30x20 frame stored turned at (100, 50)
    // fills 20x30 in the sheet: its bottom-left is at (100, 50), bottom-right at (100, 80),
    // top-right at (120, 80) and top-left at (120, 50).
    if (s.rotated) {
        uv[0] = {s.x, s.y};
        uv[1] = {s.x, s.y + s.width};
        uv[2] = {s.x + s.height, s.y + s.width};
        uv[3] = {s.x + s.height, s.y};
    } else {
        uv[0] = {s.x, s.y + s.height};
        uv[1] = {s.x + s.width, s.y + s.height};
        uv[2] = {s.x + s.width, s.y};
        uv[3] = {s.x, s.y};
    }
    for (Vec2& corner : uv) {
        // SDL wants coordinates from 0 to 1. The divisor is the size of the chosen level, which
        // resolve has already matched to the source rectangle.
        corner.x /= static_cast<float>(s.textureWidth);
        corner.y /= static_cast<float>(s.textureHeight);
    }
    addToBatch(s.texture, quad.clip, p, uv, quad.color, quad.opacity, s.rotated);
}

// Compares boxes only, so a turned quad may pass although none of it shows; that costs a little
// drawing and loses nothing.
bool SdlRenderBackend::mayShow(const Vec2 (&p)[4], const Quad& quad) const {
    const SDL_FRect box = boundsOf(p);
    // A pixel of margin: outlines and rounding reach just past the corners.
    float minX = mapping_.viewport.getMinX() - 1, maxX = mapping_.viewport.getMaxX() + 1;
    float minY = mapping_.viewport.getMinY() - 1, maxY = mapping_.viewport.getMaxY() + 1;
    // A clip without area means no clip, so it must not narrow the limits. Since y flips on the
    // way to pixels, the clip's lower edge has the larger pixel y, hence the min and max of both
    // points.
    if (quad.clip.size.width > 0 && quad.clip.size.height > 0) {
        const Vec2 a = mapping_.toPixels({quad.clip.getMinX(), quad.clip.getMinY()});
        const Vec2 b = mapping_.toPixels({quad.clip.getMaxX(), quad.clip.getMaxY()});
        minX = std::max(minX, std::min(a.x, b.x) - 1);
        maxX = std::min(maxX, std::max(a.x, b.x) + 1);
        minY = std::max(minY, std::min(a.y, b.y) - 1);
        maxY = std::min(maxY, std::max(a.y, b.y) + 1);
    }
    return box.x <= maxX && box.x + box.w >= minX && box.y <= maxY && box.y + box.h >= minY;
}

void SdlRenderBackend::addToBatch(SDL_Texture* texture, const Rect& clip, const Vec2 (&p)[4],
                                  const Vec2 (&uv)[4], const Color3B& color, uint8_t opacity, bool turned) {
    // This has to run before the batch fields change, because flushBatch draws with the old
    // texture and clip.
    if (!vertices_.empty() && (texture != batchTexture_ || !(clip == batchClip_))) {
        flushBatch();
    }
    batchTexture_ = texture;
    batchClip_ = clip;
    // One translucent quad makes the whole batch blend. The opaque quads in it look the same, as
    // blending at 255 replaces what is beneath.
    batchTranslucent_ = batchTranslucent_ || opacity < 255;
    // Indices count from the start of the batch: the second quad starts at 4 and, when not turned,
    // adds 4, 5, 7, 5, 6, 7.
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        SDL_Vertex vertex;
        vertex.position = {p[i].x, p[i].y};
        vertex.color = {color.r, color.g, color.b, opacity};
        vertex.tex_coord = {uv[i].x, uv[i].y};
        vertices_.push_back(vertex);
    }
    for (int index : turned ? TURNED_INDICES : INDICES) {
        indices_.push_back(first + index);
    }
}

// Draws the queued quads with one call and leaves the batch empty. An empty batch returns early,
// so callers may flush at any time and batches_ counts real draws only.
void SdlRenderBackend::flushBatch() {
    if (vertices_.empty()) {
        return;
    }
    const bool clipped = batchClip_.size.width > 0 && batchClip_.size.height > 0;
    if (clipped) {
        applyClip(batchClip_);
    }
    // An opaque picture is uploaded with blending off; a fading one blends.
    bool blendsForThisBatch = false;
    if (batchTexture_) {
        // Geometry is tinted through its vertices alone.
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (batchTranslucent_ && SDL_GetTextureBlendMode(batchTexture_, &mode) == 0 &&
            mode == SDL_BLENDMODE_NONE) {
            SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
            blendsForThisBatch = true;
        }
    } else {
        // Solid quads blend by their opacity; at full opacity they are filled.
        SDL_SetRenderDrawBlendMode(renderer_, batchTranslucent_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++batches_;
    if (blendsForThisBatch) {
        // The texture is used again by later batches, so its mode is put back and opaque ones are
        // still copied without blending.
        SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_NONE);
    }
    if (clipped) {
        const SDL_Rect view = enclosing(mapping_.viewport);
        SDL_RenderSetClipRect(renderer_, &view);
    }
    // Clearing keeps the vectors' memory, so later batches seldom allocate.
    vertices_.clear();
    indices_.clear();
    batchTranslucent_ = false;
}

void SdlRenderBackend::applyClip(const Rect& windowRect) {
    // Window points (y up) to whole pixels (y down) covering the rectangle.
    const Vec2 a = mapping_.toPixels({windowRect.getMinX(), windowRect.getMinY()});
    const Vec2 b = mapping_.toPixels({windowRect.getMaxX(), windowRect.getMaxY()});
    SDL_Rect pixels;
    pixels.x = static_cast<int>(std::floor(std::min(a.x, b.x)));
    pixels.y = static_cast<int>(std::floor(std::min(a.y, b.y)));
    // Width is measured from the floored left edge to the ceiled right edge, so that partly
    // covered pixels stay inside.
    pixels.w = std::max(0, static_cast<int>(std::ceil(std::max(a.x, b.x))) - pixels.x);
    pixels.h = std::max(0, static_cast<int>(std::ceil(std::max(a.y, b.y))) - pixels.y);
    if (pixels.w == 0 || pixels.h == 0) {
        // SDL takes an empty rectangle as "no clipping": clip to a single pixel off the output instead.
        pixels = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &pixels);
}

void SdlRenderBackend::toPixels(const Quad& quad, Vec2 (&out)[4]) const {
    for (int i = 0; i < 4; ++i) {
        out[i] = mapping_.toPixels(quad.corners[i]);
    }
}

// Remembers the last name only, which suits runs of quads from one picture; a failed look-up is
// remembered as well. A name is tried as a sprite frame first and as a file path otherwise. The
// returned reference is to a member, so the next look-up of another name overwrites it.
const SdlRenderBackend::Picture& SdlRenderBackend::lookUp(const std::string& image) {
    if (image == lastImage_ && !lastImage_.empty()) {
        return lastPicture_;
    }
    lastImage_ = image;
    lastPicture_ = Picture();
    const std::string* file = &image;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame(image)) {
        file = &frame->getTexturePath();
        lastPicture_.frameRect = frame->getRect();
        lastPicture_.frameRotated = frame->isRotated();
    }
    lastPicture_.levels = textures_->get(*file);
    if (lastPicture_.levels) {
        // The full picture's size, which is what frame and source rectangles are measured in.
        lastPicture_.width = lastPicture_.levels->widths[0];
        lastPicture_.height = lastPicture_.levels->heights[0];
    }
    return lastPicture_;
}

// The source is the quad's own rectangle if it has an area, else the sprite frame's, else the
// whole picture. The turned flag always comes from the same place as the rectangle, since mixing
// them would turn the wrong one.
bool SdlRenderBackend::resolve(const Quad& quad, const Vec2 (&pixels)[4], Source& out) {
    const Picture& picture = lookUp(quad.image);
    if (!picture.levels) {
        return false;
    }
    Rect rect = quad.sourceRect;
    out.rotated = quad.sourceRotated;
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        rect = picture.frameRect;
        out.rotated = picture.frameRotated;
    }
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        rect = Rect(0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height));
        out.rotated = false;
    }
    out.texture = picture.levels->picture();
    // At least 1, because drawQuad divides by it.
    out.textureWidth = std::max(1, picture.width);
    out.textureHeight = std::max(1, picture.height);
    out.x = rect.origin.x;
    out.y = rect.origin.y;
    out.width = rect.size.width;
    out.height = rect.size.height;
    // Comes last, because it rescales the rectangle and size set above.
    chooseLevel(picture, pixels, out);
    return true;
}

// Swaps the full picture for a smaller level when the quad is drawn at half size or less. A source
// without area is left alone, as it would divide by zero.
void SdlRenderBackend::chooseLevel(const Picture& picture, const Vec2 (&p)[4], Source& s) const {
    if (picture.levels->count <= 1 || s.width <= 0 || s.height <= 0) {
        return;
    }
    // Corners run bottom-left, bottom-right, top-right, top-left of the picture.
    const float across = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) / s.width;
    // Edge lengths are measured along the quad, so turning it does not change the level. The
    // larger scale of the two axes decides, which keeps detail on the less reduced one.
    const float up = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y) / s.height;
    const int level = picture.levels->levelFor(std::max(across, up));
    if (level == 0) {
        return;
    }
    // Divides by the exact power of two although odd sides are rounded up. A 5 wide picture is 3
    // wide on level 1, where its right edge lies at 2.5, because the last pixel stands for a
    // single column; the coordinate is 2.5 / 3.
    const float shrink = static_cast<float>(1 << level);
    s.texture = picture.levels->textures[level];
    s.x /= shrink;
    s.y /= shrink;
    s.width /= shrink;
    s.height /= shrink;
    s.textureWidth = std::max(1, picture.levels->widths[level]);
    s.textureHeight = std::max(1, picture.levels->heights[level]);
}

// Draws at once, outside the batch, so the caller flushes first. It sets and restores the clip
// itself for the same reason.
void SdlRenderBackend::drawPlaceholder(const Quad& quad, const Vec2 (&p)[4]) {
    const bool clipped = quad.clip.size.width > 0 && quad.clip.size.height > 0;
    if (clipped) {
        applyClip(quad.clip);
    }
    const Color3B fill = tint(PLACEHOLDER_COLOR, quad.color);
    // Geometry without a texture uses the draw blend mode, as do the outline's lines, so one
    // setting fades both.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {p[i].x, p[i].y};
        vertices[i].color = {fill.r, fill.g, fill.b, quad.opacity};
        vertices[i].tex_coord = {0, 0};
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, INDICES, 6);
    const Color3B outline = tint(PLACEHOLDER_OUTLINE, quad.color);
    SDL_SetRenderDrawColor(renderer_, outline.r, outline.g, outline.b, quad.opacity);
    // The first corner is repeated to close the outline.
    const SDL_FPoint points[5] = {
        {p[0].x, p[0].y}, {p[1].x, p[1].y}, {p[2].x, p[2].y}, {p[3].x, p[3].y}, {p[0].x, p[0].y}};
    SDL_RenderDrawLinesF(renderer_, points, 5);
    drawName(quad.image, p, quad.opacity);
    if (clipped) {
        const SDL_Rect view = enclosing(mapping_.viewport);
        SDL_RenderSetClipRect(renderer_, &view);
    }
}

// The text stays upright and is centred in the box around the quad, even if the quad is turned.
void SdlRenderBackend::drawName(const std::string& image, const Vec2 (&p)[4], uint8_t opacity) {
    const SDL_FRect box = boundsOf(p);
    const int pixelSize = std::clamp(static_cast<int>(std::lround(NAME_TEXT_SIZE * mapping_.scaleY)), 6, 48);
    // Skips boxes too small to read: with text of 20 pixels, anything lower than 12. The least
    // width of 8 also keeps the fit below positive after its margin of 4.
    if (box.w < 8 || box.h < pixelSize * 0.6f) {
        return;
    }
    NameLabels::Text text = names_->get(baseName(image), pixelSize);
    if (!text.texture) {
        return;
    }
    // Long names shrink to the box's width rather than spill over neighbours.
    const float fit = std::min(1.0f, (box.w - 4) / static_cast<float>(text.width));
    const float width = text.width * fit;
    const float height = text.height * fit;
    // A text 100 wide in a box 54 wide gets a fit of 50 / 100, so it is drawn 50 wide with 2
    // pixels free on each side.
    const SDL_FRect target{box.x + (box.w - width) / 2, box.y + (box.h - height) / 2, width, height};
    SDL_SetTextureColorMod(text.texture, PLACEHOLDER_TEXT.r, PLACEHOLDER_TEXT.g, PLACEHOLDER_TEXT.b);
    SDL_SetTextureAlphaMod(text.texture, opacity);
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &target);
}

}  // namespace engine
