/*
 * Shows a string through a Label it owns and takes its own size from that label. Changes to the
 * text, font or area end in rebuild, which places the label again and copies the resulting size to
 * the widget. The setters and draw need the label that a successful init makes.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/WidgetText.h"

namespace engine::ui {

Text* Text::create() {
    return createAutoreleased<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createAutoreleased<Text>(text, fontName, fontSize);
}

bool Text::init() {
    return init("", "", 20);
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    if (!Widget::init())
        return false;
    fontName_ = fontName;
    fontSize_ = fontSize;
    // Catches NaN, infinity, zero and negative sizes; -3, for example, becomes 20.
    if (!(std::isfinite(fontSize_) && fontSize_ > 0)) {
        logWarn("ui::Text: font size %g is not usable; using 20", static_cast<double>(fontSize));
        fontSize_ = 20;
    }
    label_ = Label::createWithTTF(text, fontName_, fontSize_);
    if (!label_)
        return false;
    rebuild();
    return true;
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    rebuild();
}

std::string_view Text::getString() const {
    return label_->getString();
}

void Text::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    // The new label takes over the text, size and area, but not other settings made through
    // getLabel, whose pointer must be fetched again. If no label can be made, the old one stays.
    RefPtr<Label> fresh = Label::createWithTTF(label_->getString(), fontName_, fontSize_, areaSize_);
    if (fresh)
        label_ = fresh;
    rebuild();
}

void Text::setFontSize(float size) {
    if (!(std::isfinite(size) && size > 0)) {
        logWarn("ui::Text: font size %g is not usable; kept %g", static_cast<double>(size),
                static_cast<double>(fontSize_));
        return;
    }
    fontSize_ = size;
    RefPtr<Label> fresh = Label::createWithTTF(label_->getString(), fontName_, fontSize_, areaSize_);
    if (fresh)
        label_ = fresh;
    rebuild();
}

void Text::setTextAreaSize(const Size& size) {
    // Kept here as well because a font change builds its new label from it.
    areaSize_ = size;
    label_->setDimensions(size.width, size.height);
    rebuild();
}

void Text::rebuild() {
    Widget::setContentSize(placeLabel(*label_));
}

void Text::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    drawLabel(*label_, *this, backend, toWorld, displayedOpacity);
}

}  // namespace engine::ui
