#pragma once
// The two buttons that the lamp, boost and power-up dialogs share: the price
// written on the game-money button and the lock that marks a button that
// cannot be used now.

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The price, as plain decimal text, in white on the right half of the
// game-money button (its left half holds the game-money sign), under `tag`.
engine::Label* addGameMoneyPrice(engine::ui::Button* button, int price, int tag);

// Lays the lock picture over the whole button under `tag` and disables the
// button; a text the button carries (its price) stays readable above the lock.
void lockItemButton(engine::ui::Button* button, int tag);
