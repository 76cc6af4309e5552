/*
 * Runs an editing session around the flag editing_: openKeyboard starts it, typing is accepted
 * only during it, and every way of finishing goes through finishEditing. Each step changes the
 * box's own state before calling the delegate, so a callback sees the new state and may call back
 * into the box.
 */
#include "engine/ui/EditBox.h"

#include "engine/ui/EditBoxDelegate.h"

namespace engine::ui {

EditBox* EditBox::create(const Size& size, const std::string& backgroundImage, TextureResType type) {
    return createAutoreleased<EditBox>(size, backgroundImage, type);
}

bool EditBox::init() {
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

bool EditBox::init(const Size& size, const std::string& backgroundImage, TextureResType type) {
    if (!init())
        return false;
    background_.load(backgroundImage, type);
    setContentSize(size);
    return true;
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    // Only a release inside opens editing, as for a button.
    if (isEnabled() && hitTest(getTouchEndPosition()) && isClippingParentContainsPoint(getTouchEndPosition()))
        openKeyboard();
}

void EditBox::openKeyboard() {
    if (editing_)
        return;
    editing_ = true;
    // The delegate may release the last other reference to this box; this one keeps it alive until
    // the method returns.
    RefPtr<EditBox> keep(this);
    if (delegate_)
        delegate_->editBoxEditingDidBegin(this);
}

void EditBox::insertText(const std::string& utf8) {
    if (!editing_ || utf8.empty())
        return;
    changeText(text_ + utf8);
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty())
        return;
    size_t end = text_.size() - 1;
    // Back over continuation bytes (10xxxxxx) to the character's first byte.
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
        --end;
    changeText(text_.substr(0, end));
}

void EditBox::changeText(std::string text) {
    text_ = std::move(text);
    RefPtr<EditBox> keep(this);
    if (delegate_)
        delegate_->editBoxTextChanged(this, text_);
}

void EditBox::sendReturn() {
    finishEditing(true);
}

void EditBox::closeKeyboard() {
    finishEditing(false);
}

void EditBox::finishEditing(bool returnPressed) {
    if (!editing_)
        return;
    // Cleared before the callbacks, so a closeKeyboard made inside them stops at the check above
    // and the end is told once.
    editing_ = false;
    RefPtr<EditBox> keep(this);
    if (delegate_)
        delegate_->editBoxEditingDidEnd(this);
    // Tested again because editBoxEditingDidEnd may have cleared the delegate.
    if (returnPressed && delegate_)
        delegate_->editBoxReturn(this);
}

void EditBox::onExit() {
    // A box leaving the screen takes its keyboard with it.
    finishEditing(false);
    Widget::onExit();
}

void EditBox::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    if (background_.empty())
        return;
    const Size& size = getContentSize();
    background_.draw(backend, toWorld, Rect(0, 0, size.width, size.height), getDisplayedColor(),
                     displayedOpacity);
}

}  // namespace engine::ui
