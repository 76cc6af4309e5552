#pragma once
// Small pieces the content dialogs share: their panel and buttons found by
// name (a damaged layout is logged and the dialog still opens), the share
// buttons' kinds, and the touch-ended test every handler makes.

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "platform/AppShare.h"

namespace contentdialogs {

constexpr const char* PANEL_NAME = "imgDialog";
constexpr float POP_SECONDS = 0.2f;
// The text label of a dialog's panel or page.
constexpr int TAG_TEXT_LABEL = 2020;

inline bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

// The named widget under parent; null (logged) when the layout lacks it.
inline engine::ui::Widget* findWidget(engine::ui::Widget* parent, const char* name, const char* file) {
    engine::ui::Widget* widget =
        parent != nullptr ? engine::ui::Helper::seekWidgetByName(parent, name) : nullptr;
    if (widget == nullptr) {
        engine::logError("Common: %s has no \"%s\"", file, name);
    }
    return widget;
}

// The panel content goes on; the root itself when a damaged layout lacks it.
inline engine::ui::Widget* findPanel(engine::ui::Widget* root, const char* file) {
    engine::ui::Widget* panel = findWidget(root, PANEL_NAME, file);
    return panel != nullptr ? panel : root;
}

inline engine::ui::Button* findButton(engine::ui::Widget* parent, const char* name, const char* file) {
    auto* button = dynamic_cast<engine::ui::Button*>(findWidget(parent, name, file));
    if (button == nullptr && parent != nullptr &&
        engine::ui::Helper::seekWidgetByName(parent, name) != nullptr) {
        engine::logError("Common: \"%s\" of %s is not a button", name, file);
    }
    return button;
}

// The three share buttons of a dialog and the host's kind for each.
struct ShareButton {
    const char* name;
    int kind;
};
constexpr ShareButton SHARE_BUTTONS[] = {
    {"btnLine", ext::AppShare::KIND_LINE},
    {"btnTwitter", ext::AppShare::KIND_TWITTER},
    {"btnFacebook", ext::AppShare::KIND_FACEBOOK},
};

// Hands a share to the host; the debug line is what a desktop run (with no
// host) leaves behind.
inline void shareWithHost(const std::string& text, int kind, const std::string& imagePath) {
    engine::logDebug("Common: share kind %d, image %s, text \"%s\"", kind, imagePath.c_str(), text.c_str());
    ext::AppShare::showShareDialog(text, kind, imagePath);
}

}  // namespace contentdialogs
