#pragma once
// What the header's dialogs share: the switch look of the settings dialog.

#include <string>

#include "engine/ui/Button.h"

namespace headerdialogs {

// A switch that is off shows dimmed; any other colour counts as on.
inline const engine::Color3B SWITCH_OFF_COLOR(128, 128, 128);

inline bool isSwitchOn(const engine::ui::Button* button) {
    return !(button->getColor() == SWITCH_OFF_COLOR);
}

inline void showSwitch(engine::ui::Button* button, bool on) {
    button->setColor(on ? engine::Color3B::WHITE : SWITCH_OFF_COLOR);
}

}  // namespace headerdialogs
