/*
 * Shows a string in a bitmap font through a label that may be absent. The widget stores the text
 * itself, so the text can be set before the font and survives a change of font. Without a label it
 * takes a default Size and draws nothing.
 */
#include "engine/ui/TextBMFont.h"

#include "engine/ui/WidgetText.h"

namespace engine::ui {

TextBMFont* TextBMFont::create() {
    return createAutoreleased<TextBMFont>();
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    return createAutoreleased<TextBMFont>(text, fntFile);
}

bool TextBMFont::init() {
    return Widget::init();
}

bool TextBMFont::init(const std::string& text, const std::string& fntFile) {
    if (!init())
        return false;
    // Stored first, because setFntFile builds the label from text_.
    text_ = text;
    setFntFile(fntFile);
    return true;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    // An empty name drops the label but keeps the text for the next font.
    label_ = fntFile.empty() ? nullptr : Label::createWithBMFont(fntFile, text_);
    rebuild();
}

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    if (label_)
        label_->setString(text);
    rebuild();
}

const std::string& TextBMFont::getString() const {
    return text_;
}

void TextBMFont::rebuild() {
    Widget::setContentSize(label_ ? placeLabel(*label_) : Size());
}

void TextBMFont::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    if (label_)
        drawLabel(*label_, *this, backend, toWorld, displayedOpacity);
}

}  // namespace engine::ui
