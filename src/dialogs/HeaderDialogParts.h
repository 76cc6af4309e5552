#pragma once
// What the header's dialogs share: the switch look of the settings dialog and
// the debug line a link leaves behind before it goes to the host.

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "platform/Native.h"

namespace headerdialogs {

// A switch that is off shows dimmed; any other colour counts as on.
inline const engine::Color3B SWITCH_OFF_COLOR(128, 128, 128);

inline bool isSwitchOn(const engine::ui::Button* button) {
    return !(button->getColor() == SWITCH_OFF_COLOR);
}

inline void showSwitch(engine::ui::Button* button, bool on) {
    button->setColor(on ? engine::Color3B::WHITE : SWITCH_OFF_COLOR);
}

// A desktop run has no host to open the page; the debug line records it.
inline void openPage(const std::string& url) {
    engine::logDebug("Common: open page %s", url.c_str());
    Native::show(url);
}

}  // namespace headerdialogs
