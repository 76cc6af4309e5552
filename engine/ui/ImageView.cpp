/*
 * Draws one picture stretched over the widget's content size. The flag adaptToImage_ decides who
 * owns that size: while true, each loaded picture sets it; an explicit setContentSize hands it to
 * the caller until ignoreContentAdaptWithSize(true).
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return createAutoreleased<ImageView>();
}

ImageView* ImageView::create(const std::string& image, TextureResType type) {
    return createAutoreleased<ImageView>(image, type);
}

bool ImageView::init(const std::string& image, TextureResType type) {
    if (!init())
        return false;
    loadTexture(image, type);
    return true;
}

void ImageView::loadTexture(const std::string& image, TextureResType type) {
    image_.load(image, type);
    // The base method is called directly, since the override would clear adaptToImage_ and the
    // next picture would no longer set the size.
    if (adaptToImage_)
        Widget::setContentSize(image_.getSize());
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    adaptToImage_ = ignore;
    if (ignore)
        Widget::setContentSize(image_.getSize());
}

void ImageView::setContentSize(const Size& size) {
    adaptToImage_ = false;
    Widget::setContentSize(size);
}

void ImageView::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    const Size& size = getContentSize();
    image_.draw(backend, toWorld, Rect(0, 0, size.width, size.height), getDisplayedColor(), displayedOpacity);
}

}  // namespace engine::ui
