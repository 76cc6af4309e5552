#pragma once
// What an edit box tells its delegate, in the order of these hooks' slots.

#include <string>

namespace engine::ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) = 0;
    virtual void editBoxEditingDidEnd(EditBox* editBox) = 0;
    // `text` is the box's whole new text.
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) = 0;
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

}  // namespace engine::ui
