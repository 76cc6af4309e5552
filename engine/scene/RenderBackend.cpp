#include "engine/scene/RenderBackend.h"

namespace engine {

void RenderBackend::corners(const AffineTransform& toWorld, const Rect& rect, Vec2 (&out)[4]) {
    out[0] = toWorld.apply({rect.getMinX(), rect.getMinY()});
    out[1] = toWorld.apply({rect.getMaxX(), rect.getMinY()});
    out[2] = toWorld.apply({rect.getMaxX(), rect.getMaxY()});
    out[3] = toWorld.apply({rect.getMinX(), rect.getMaxY()});
}

void RenderBackend::drawRect(const AffineTransform& toWorld, const Rect& rect, const Color3B& color,
                             uint8_t opacity) {
    Quad quad;
    corners(toWorld, rect, quad.corners);
    quad.color = color;
    quad.opacity = opacity;
    drawQuad(quad);
}

void RenderBackend::drawImage(const AffineTransform& toWorld, const Rect& rect, const std::string& image,
                              const Rect& sourceRect, const Color3B& color, uint8_t opacity,
                              bool sourceRotated) {
    Quad quad;
    corners(toWorld, rect, quad.corners);
    quad.color = color;
    quad.opacity = opacity;
    quad.image = image;
    quad.sourceRect = sourceRect;
    quad.sourceRotated = sourceRotated;
    drawQuad(quad);
}

}  // namespace engine
