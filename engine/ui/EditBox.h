#pragma once
// A one-line text field. A tap (a touch that ends inside it) opens editing;
// the platform's keyboard, or a test, then types through insertText and
// deleteBackward and finishes with sendReturn (the return key) or
// closeKeyboard. The delegate hears, in this order:
//  - editing began, when editing opens;
//  - text changed, with the whole new text, after each edit that changes it;
//  - editing ended, when editing finishes either way;
//  - return, after editing ended, when it finished with the return key.
// Typing while not editing changes nothing; setText is the program's own
// change and tells the delegate nothing.
//
// The delegate is not retained: whoever sets it clears it before it goes.
// The box draws its background picture over its size; the text itself is
// kept for dumps and drawn by nothing.

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine::ui {

class EditBoxDelegate;

class EditBox : public Widget {
public:
    static EditBox* create(const Size& size, const std::string& backgroundImage = "",
                           TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const Size& size, const std::string& backgroundImage, TextureResType type);

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }

    bool isEditing() const { return editing_; }
    void openKeyboard();
    void insertText(const std::string& utf8);
    // Removes the last character (a whole UTF-8 sequence).
    void deleteBackward();
    void sendReturn();
    void closeKeyboard();

    void onExit() override;
    std::string getDescriptionType() const override { return "EditBox"; }
    std::string getDescriptionText() const override { return text_.empty() ? placeHolder_ : text_; }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

protected:
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    void finishEditing(bool returnPressed);
    void changeText(std::string text);

    EditBoxDelegate* delegate_ = nullptr;
    WidgetImage background_;
    std::string text_;
    std::string placeHolder_;
    bool editing_ = false;
};

}  // namespace engine::ui
