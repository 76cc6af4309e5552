#pragma once
// How a plain content dialog ends: its close button closes it, and it goes on
// the scene layer as the tagged dialog and pops in.

class Common;

namespace engine::ui {
class Button;
class Widget;
}  // namespace engine::ui

namespace contentdialogs {

// A touch that ends on close (when the layout has one) plays the close effect,
// disables the button, so that a second press during the fade does nothing,
// and fades root out. The handler holds the button itself, not a member such
// as Common::closeButton, which a dialog opened later may have replaced.
// Then root goes on layer at Z_DIALOG with TAG_DIALOG and pops in.
void showClosableDialog(Common& layer, engine::ui::Widget* root, engine::ui::Button* close);

}  // namespace contentdialogs
