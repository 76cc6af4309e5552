#include "engine/desktop/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/desktop/NameLabels.h"
#include "engine/desktop/SdlTextureStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float UPRIGHT_TOLERANCE = 0.01f;
constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};

bool same(float a, float b) {
    return std::fabs(a - b) < UPRIGHT_TOLERANCE;
}

// Corners in pixel order bottom-left, bottom-right, top-right, top-left
// that form an axis-aligned rectangle (possibly mirrored).
bool isUpright(const Vec2 (&p)[4]) {
    return same(p[0].y, p[1].y) && same(p[2].y, p[3].y) && same(p[0].x, p[3].x) && same(p[1].x, p[2].x);
}

SDL_FRect boundsOf(const Vec2 (&p)[4]) {
    const Rect r = boundsOfCorners(p);
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}

Color3B tint(const Color3B& base, const Color3B& by) {
    return Color3B(static_cast<uint8_t>(base.r * by.r / 255), static_cast<uint8_t>(base.g * by.g / 255),
                   static_cast<uint8_t>(base.b * by.b / 255));
}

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

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(std::make_unique<SdlTextureStore>(renderer)),
      names_(std::make_unique<NameLabels>(renderer)) {}

SdlRenderBackend::~SdlRenderBackend() = default;

size_t SdlRenderBackend::getCachedPictureCount() const {
    return textures_->size();
}

bool SdlRenderBackend::takeFinishedFrame() {
    const bool finished = frameFinished_;
    frameFinished_ = false;
    return finished;
}

void SdlRenderBackend::beginFrame(const Size& windowSize) {
    windowSize_ = windowSize;
    currentFrame_.clear();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const GLView* view = plainMapping_ ? nullptr : view_ ? view_ : Director::getInstance()->getOpenGLView();
    mapping_ = PixelMapping::make(view, windowSize, width, height);

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
    const SDL_Rect clip = enclosing(mapping_.viewport);
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderBackend::endFrame() {
    SDL_RenderFlush(renderer_);
    if (keepsLastFrame_) {
        lastFrame_.swap(currentFrame_);
    }
    currentFrame_.clear();
    lastWindowSize_ = windowSize_;
    frameFinished_ = true;
}

void SdlRenderBackend::drawQuad(const Quad& quad) {
    if (keepsLastFrame_) {
        currentFrame_.push_back(quad);
    }
    if (quad.opacity == 0) {
        return;
    }
    const bool clipped = quad.clip.size.width > 0 && quad.clip.size.height > 0;
    if (clipped) {
        applyClip(quad.clip);
    }
    if (quad.image.empty()) {
        drawSolid(quad, quad.color);
    } else {
        Source source;
        if (resolve(quad, source)) {
            drawPicture(quad, source);
        } else {
            drawPlaceholder(quad);
        }
    }
    if (clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderBackend::applyClip(const Rect& windowRect) {
    // Window points (y up) to whole pixels (y down) covering the rectangle.
    const Vec2 a = mapping_.toPixels({windowRect.getMinX(), windowRect.getMinY()});
    const Vec2 b = mapping_.toPixels({windowRect.getMaxX(), windowRect.getMaxY()});
    SDL_Rect pixels;
    pixels.x = static_cast<int>(std::floor(std::min(a.x, b.x)));
    pixels.y = static_cast<int>(std::floor(std::min(a.y, b.y)));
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

bool SdlRenderBackend::resolve(const Quad& quad, Source& out) {
    std::string file = quad.image;
    Rect rect = quad.sourceRect;
    out.rotated = quad.sourceRotated;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame(quad.image)) {
        file = frame->getTexturePath();
        if (rect.size.width <= 0 || rect.size.height <= 0) {
            rect = frame->getRect();
            out.rotated = frame->isRotated();
        }
    }
    out.texture = textures_->get(file);
    if (!out.texture) {
        return false;
    }
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        int w = 0, h = 0;
        SDL_QueryTexture(out.texture, nullptr, nullptr, &w, &h);
        rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
        out.rotated = false;
    }
    out.x = rect.origin.x;
    out.y = rect.origin.y;
    out.width = rect.size.width;
    out.height = rect.size.height;
    return true;
}

void SdlRenderBackend::drawSolid(const Quad& quad, const Color3B& color) {
    Vec2 p[4];
    toPixels(quad, p);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (isUpright(p)) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, quad.opacity);
        const SDL_FRect box = boundsOf(p);
        SDL_RenderFillRectF(renderer_, &box);
        return;
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {p[i].x, p[i].y};
        vertices[i].color = {color.r, color.g, color.b, quad.opacity};
        vertices[i].tex_coord = {0, 0};
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, INDICES, 6);
}

void SdlRenderBackend::drawPicture(const Quad& quad, const Source& s) {
    Vec2 p[4];
    toPixels(quad, p);
    if (!s.rotated && isUpright(p)) {
        SDL_SetTextureColorMod(s.texture, quad.color.r, quad.color.g, quad.color.b);
        SDL_SetTextureAlphaMod(s.texture, quad.opacity);
        const SDL_FRect box = boundsOf(p);
        const SDL_Rect source{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                              static_cast<int>(std::lround(s.width)),
                              static_cast<int>(std::lround(s.height))};
        int flip = SDL_FLIP_NONE;
        if (p[0].x > p[1].x)
            flip |= SDL_FLIP_HORIZONTAL;
        if (p[3].y > p[0].y)
            flip |= SDL_FLIP_VERTICAL;
        SDL_RenderCopyExF(renderer_, s.texture, &source, &box, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Geometry is tinted through its vertices alone.
    SDL_SetTextureColorMod(s.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(s.texture, 255);
    int textureWidth = 1, textureHeight = 1;
    SDL_QueryTexture(s.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Texture corners for bottom-left, bottom-right, top-right, top-left of
    // the picture; a turned frame lies a quarter turn clockwise in its sheet.
    Vec2 uv[4];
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
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {p[i].x, p[i].y};
        vertices[i].color = {quad.color.r, quad.color.g, quad.color.b, quad.opacity};
        vertices[i].tex_coord = {uv[i].x / textureWidth, uv[i].y / textureHeight};
    }
    SDL_RenderGeometry(renderer_, s.texture, vertices, 4, INDICES, 6);
}

void SdlRenderBackend::drawPlaceholder(const Quad& quad) {
    drawSolid(quad, tint(PLACEHOLDER_COLOR, quad.color));
    Vec2 p[4];
    toPixels(quad, p);
    const Color3B outline = tint(PLACEHOLDER_OUTLINE, quad.color);
    SDL_SetRenderDrawColor(renderer_, outline.r, outline.g, outline.b, quad.opacity);
    const SDL_FPoint points[5] = {
        {p[0].x, p[0].y}, {p[1].x, p[1].y}, {p[2].x, p[2].y}, {p[3].x, p[3].y}, {p[0].x, p[0].y}};
    SDL_RenderDrawLinesF(renderer_, points, 5);
    drawName(quad.image, p, quad.opacity);
}

void SdlRenderBackend::drawName(const std::string& image, const Vec2 (&p)[4], uint8_t opacity) {
    const SDL_FRect box = boundsOf(p);
    const int pixelSize = std::clamp(static_cast<int>(std::lround(NAME_TEXT_SIZE * mapping_.scaleY)), 6, 48);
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
    const SDL_FRect target{box.x + (box.w - width) / 2, box.y + (box.h - height) / 2, width, height};
    SDL_SetTextureColorMod(text.texture, PLACEHOLDER_TEXT.r, PLACEHOLDER_TEXT.g, PLACEHOLDER_TEXT.b);
    SDL_SetTextureAlphaMod(text.texture, opacity);
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &target);
}

}  // namespace engine
