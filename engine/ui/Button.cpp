/*
 * Chooses among three pictures at each draw from the widget's current state, so a state change
 * needs no call here to swap anything. The normal picture has a second role: while adaptToImage_
 * holds, loading it also sets the widget's size, which the other two pictures never do.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

Button* Button::create() {
    return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage, TextureResType type) {
    return createAutoreleased<Button>(normalImage, pressedImage, disabledImage, type);
}

Button::Button() = default;

bool Button::init() {
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normalImage, const std::string& pressedImage,
                  const std::string& disabledImage, TextureResType type) {
    if (!init())
        return false;
    loadTextures(normalImage, pressedImage, disabledImage, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    normal_.load(name, type);
    adaptSize();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_.load(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_.load(name, type);
}

// True resizes to the normal picture at once; false only freezes the size the button has now.
void Button::ignoreContentAdaptWithSize(bool ignore) {
    adaptToImage_ = ignore;
    adaptSize();
}

void Button::setContentSize(const Size& size) {
    adaptToImage_ = false;
    Widget::setContentSize(size);
}

// Calls the base setContentSize on purpose: the override above clears adaptToImage_, so going
// through it would stop the size following after the first picture.
void Button::adaptSize() {
    if (adaptToImage_)
        Widget::setContentSize(normal_.getSize());
}

// Disabled is tested before pressed. With no disabled picture the test falls through, so a
// disabled button that is still highlighted can show its pressed picture.
const WidgetImage& Button::shownImage() const {
    if ((!isEnabled() || !isBright()) && !disabled_.empty())
        return disabled_;
    if (isHighlighted() && !pressed_.empty())
        return pressed_;
    return normal_;
}

void Button::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    const Size& size = getContentSize();
    shownImage().draw(backend, toWorld, Rect(0, 0, size.width, size.height), getDisplayedColor(),
                      displayedOpacity);
}

}  // namespace engine::ui
