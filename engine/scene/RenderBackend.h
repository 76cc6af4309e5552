#pragma once
// What the director draws through. Nodes emit quads in window coordinates
// (design points, origin bottom-left, y up); a backend turns them into pixels
// or, headless, only counts them. A backend that keeps no pixels is drawn
// through only when someone asks for the frame (see Director::drawSkippedFrame).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct Quad {
    // Corners in window coordinates: bottom-left, bottom-right, top-right, top-left.
    Vec2 corners[4];
    Color3B color = Color3B::WHITE;
    uint8_t opacity = 255;
    // Picture file or sprite-frame name; empty for a solid quad.
    std::string image;
    // Part of the picture, in its pixels; empty size = the whole picture.
    Rect sourceRect;
    // The source rectangle is stored turned by 90 degrees in its sheet.
    bool sourceRotated = false;
    // Only the part inside this window rectangle shows (a clipping scroll
    // view's bounds); an empty size means no clipping.
    Rect clip;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void beginFrame(const Size& windowSize) = 0;
    virtual void drawQuad(const Quad& quad) = 0;
    virtual void endFrame() = 0;
    // False for a backend whose frames nobody sees unless asked for: the
    // director then skips the draw walk in its frame loop.
    virtual bool keepsPixels() const { return true; }

    // A solid rectangle given in a node's own space.
    void drawRect(const AffineTransform& toWorld, const Rect& rect, const Color3B& color, uint8_t opacity);
    // A picture (or part of one) covering `rect` of a node's own space.
    void drawImage(const AffineTransform& toWorld, const Rect& rect, const std::string& image,
                   const Rect& sourceRect, const Color3B& color, uint8_t opacity, bool sourceRotated = false);

    // The corners of `rect` under `toWorld`, in Quad corner order.
    static void corners(const AffineTransform& toWorld, const Rect& rect, Vec2 (&out)[4]);

    // Clipping nodes push the window rectangle of their bounds while their
    // children draw; quads made meanwhile carry the intersection of every
    // rectangle pushed. Each push needs its pop.
    void pushClip(const AffineTransform& toWorld, const Rect& rect);
    void popClip();
    const Rect& currentClip() const { return clip_; }

protected:
    // Fills in the current clip of a quad made through drawRect/drawImage.
    void stampClip(Quad& quad) const { quad.clip = clip_; }

private:
    // Filled in by drawRect/drawImage; kept so its picture name reuses its storage.
    Quad scratch_;
    std::vector<Rect> clipStack_;
    Rect clip_;
};

}  // namespace engine
