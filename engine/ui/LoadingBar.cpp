/*
 * Stores picture, percent and direction as they are set and combines them only in draw.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    return createAutoreleased<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& image, TextureResType type, float percent) {
    return createAutoreleased<LoadingBar>(image, type, percent);
}

bool LoadingBar::init(const std::string& image, TextureResType type, float percent) {
    if (!init())
        return false;
    loadTexture(image, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& image, TextureResType type) {
    image_.load(image, type);
    // Calls the base version, since the override here would clear adaptToImage_ and later pictures
    // would no longer set the size.
    if (adaptToImage_)
        Widget::setContentSize(image_.getSize());
}

void LoadingBar::setPercent(float percent) {
    // NaN is tested first because clamp would not turn it into a number; 150 becomes 100.
    percent_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::setContentSize(const Size& size) {
    adaptToImage_ = false;
    Widget::setContentSize(size);
}

void LoadingBar::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    const Size& size = getContentSize();
    // The part is a fraction: 25 percent is passed as 0.25.
    image_.drawHorizontalPart(backend, toWorld, Rect(0, 0, size.width, size.height), percent_ / 100,
                              direction_ == Direction::RIGHT, getDisplayedColor(), displayedOpacity);
}

}  // namespace engine::ui
