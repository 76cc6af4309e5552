#pragma once
// Widget lookups over a whole subtree.

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Helper {
public:
    // The root itself when it matches, else a depth-first, pre-order search
    // of its descendants (through scroll-view containers); the first widget
    // with that name, or null (always null for an empty name). Nodes that
    // are not widgets are searched through but never returned.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    static Widget* seekWidgetByTag(Node* root, int tag);
};

}  // namespace engine::ui
