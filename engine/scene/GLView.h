#pragma once
// The headless "view": a frame (the device screen, in pixels) and the design
// resolution mapped onto it.
//
// Policies:
//  - SHOW_ALL (letter-box): the whole design area is visible, scaled by
//    min(frameW / designW, frameH / designH) and centred with borders; the
//    window size is the design size.
//  - FIXED_WIDTH: the design width fills the frame width; the window height
//    follows the frame's shape: frameH * designW / frameW, not rounded (a
//    1080 x 1920 frame gives 640 x 1137.7778), so positions derived from the
//    height keep the screen's exact proportions.
// Before any design resolution is set, the window size is the frame size and
// the scale is 1.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ResolutionPolicy { SHOW_ALL, FIXED_WIDTH };

class GLView : public Ref {
public:
    // The frame of a view made without a size.
    static constexpr Size DEFAULT_FRAME_SIZE{640, 1136};

    static GLView* create(const std::string& viewName);
    static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);
    bool init(const std::string& viewName, const Size& frameSize);

    const std::string& getViewName() const { return viewName_; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The window size in design points (the adjusted size under FIXED_WIDTH).
    const Size& getDesignResolutionSize() const { return designSize_; }
    bool hasDesignResolution() const { return hasDesignResolution_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // Frame pixels per design point; frame -> design: (px - viewport.x) / scaleX.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The part of the frame, in pixels, that shows the design area.
    const Rect& getViewportRect() const { return viewport_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels (origin bottom-left) to design points.
    Vec2 frameToDesign(const Vec2& framePoint) const;

private:
    void updateDesignResolution();

    std::string viewName_;
    Size frameSize_ = DEFAULT_FRAME_SIZE;
    Size requestedDesignSize_;
    Size designSize_;
    bool hasDesignResolution_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1;
    float scaleY_ = 1;
    Rect viewport_;
};

}  // namespace engine
