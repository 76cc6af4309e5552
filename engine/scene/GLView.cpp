/*
 * Maps a frame to a design coordinate space. Both size setters store their input and then call
 * updateDesignResolution, which derives the scale, design size and viewport from the stored
 * values, so the two may be called in either order. frameToDesign relies on those results to
 * convert points.
 */
#include "engine/scene/GLView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

GLView* GLView::create(const std::string& viewName) {
    return createWithFrameSize(viewName, DEFAULT_FRAME_SIZE);
}

GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
    return createAutoreleased<GLView>(viewName, frameSize);
}

bool GLView::init(const std::string& viewName, const Size& frameSize) {
    viewName_ = viewName;
    setFrameSize(frameSize.width, frameSize.height);
    return true;
}

void GLView::setFrameSize(float width, float height) {
    // Written as a negation so that NaN is refused too. Sizes above 0 also keep the divisions in
    // updateDesignResolution from dividing by zero.
    if (!(width > 0) || !(height > 0)) {
        logError("GLView::setFrameSize: %g x %g is not a size; keeping %g x %g", width, height,
                 frameSize_.width, frameSize_.height);
        return;
    }
    frameSize_ = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0) || !(height > 0)) {
        logError("GLView::setDesignResolutionSize: %g x %g is not a size; ignored", width, height);
        return;
    }
    requestedDesignSize_ = Size(width, height);
    policy_ = policy;
    hasDesignResolution_ = true;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // Until a design resolution is set, one design unit equals one frame unit.
    if (!hasDesignResolution_) {
        designSize_ = frameSize_;
        scaleX_ = scaleY_ = 1;
        viewport_ = Rect(0, 0, frameSize_.width, frameSize_.height);
        return;
    }
    const Size& design = requestedDesignSize_;
    if (policy_ == ResolutionPolicy::SHOW_ALL) {
        // The smaller ratio lets the whole design fit. A 960x640 design in a 1280x720 frame scales
        // by 1.125 to 1080x720, leaving a bar of 100 on the left and right.
        float scale = std::min(frameSize_.width / design.width, frameSize_.height / design.height);
        scaleX_ = scaleY_ = scale;
        designSize_ = design;
        float shownWidth = design.width * scale;
        float shownHeight = design.height * scale;
        viewport_ = Rect((frameSize_.width - shownWidth) / 2, (frameSize_.height - shownHeight) / 2,
                         shownWidth, shownHeight);
    } else {
        // Any other policy keeps the design width and lets the height follow the frame. The same
        // numbers scale by 1.333 and give a 960x540 design that fills the frame.
        float scale = frameSize_.width / design.width;
        scaleX_ = scaleY_ = scale;
        designSize_ = Size(design.width, frameSize_.height * design.width / frameSize_.width);
        viewport_ = Rect(0, 0, frameSize_.width, frameSize_.height);
    }
}

Size GLView::getVisibleSize() const {
    // Bars lie outside the viewport, so the visible area is the full design size under either
    // policy.
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    return Vec2(0, 0);
}

// Undoes the viewport offset and scale without flipping y. In the 1.125 example x 100 maps to 0
// and x 1180 to 960; a point on the left bar comes out negative, as nothing is clamped.
Vec2 GLView::frameToDesign(const Vec2& framePoint) const {
    return Vec2((framePoint.x - viewport_.origin.x) / scaleX_, (framePoint.y - viewport_.origin.y) / scaleY_);
}

}  // namespace engine
