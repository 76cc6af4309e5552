/*
 * Turns rectangles given in a node's own space into window-space quads and hands them to the
 * backend's virtual drawQuad. drawRect and drawImage share one scratch quad and stamp it with the
 * current clip, which pushClip narrows and popClip restores from a stack.
 */
#include "engine/scene/RenderBackend.h"

#include <algorithm>

namespace engine {

void RenderBackend::corners(const AffineTransform& toWorld, const Rect& rect, Vec2 (&out)[4]) {
    out[0] = toWorld.apply({rect.getMinX(), rect.getMinY()});
    out[1] = toWorld.apply({rect.getMaxX(), rect.getMinY()});
    out[2] = toWorld.apply({rect.getMaxX(), rect.getMaxY()});
    out[3] = toWorld.apply({rect.getMinX(), rect.getMaxY()});
}

void RenderBackend::drawRect(const AffineTransform& toWorld, const Rect& rect, const Color3B& color,
                             uint8_t opacity) {
    // The scratch quad still holds the previous call's values, so every field is set again, the
    // picture fields included.
    Quad& quad = scratch_;
    corners(toWorld, rect, quad.corners);
    quad.color = color;
    quad.opacity = opacity;
    quad.image.clear();
    quad.sourceRect = Rect();
    quad.sourceRotated = false;
    stampClip(quad);
    // The backend gets a reference to the scratch quad, which the next drawRect or drawImage
    // overwrites; one that keeps quads has to copy them.
    drawQuad(quad);
}

void RenderBackend::drawImage(const AffineTransform& toWorld, const Rect& rect, const std::string& image,
                              const Rect& sourceRect, const Color3B& color, uint8_t opacity,
                              bool sourceRotated) {
    Quad& quad = scratch_;
    corners(toWorld, rect, quad.corners);
    quad.color = color;
    quad.opacity = opacity;
    quad.image = image;
    quad.sourceRect = sourceRect;
    quad.sourceRotated = sourceRotated;
    stampClip(quad);
    drawQuad(quad);
}

void RenderBackend::pushClip(const AffineTransform& toWorld, const Rect& rect) {
    Vec2 c[4];
    corners(toWorld, rect, c);
    // The clip is the upright box around the transformed corners: a 10 by 10 square turned by 45
    // degrees clips to about 14.1 by 14.1.
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    if (!clipStack_.empty()) {
        // Inside an outer clip: only the overlap shows (an empty overlap hides everything).
        minX = std::max(minX, clip_.getMinX());
        // With an outer clip over x 0 to 100 and an inner one over 120 to 150, minX is 120 and
        // maxX becomes 100; the width of -20 ends up as 0.001.
        maxX = std::min(maxX, clip_.getMaxX());
        minY = std::max(minY, clip_.getMinY());
        maxY = std::min(maxY, clip_.getMaxY());
    }
    clipStack_.push_back(clip_);
    // A clip with nothing inside keeps a tiny positive size, so it still means "clipped".
    clip_ = Rect(minX, minY, std::max(maxX - minX, 1e-3f), std::max(maxY - minY, 1e-3f));
}

void RenderBackend::popClip() {
    if (clipStack_.empty()) {
        return;
    }
    clip_ = clipStack_.back();
    clipStack_.pop_back();
}

}  // namespace engine
