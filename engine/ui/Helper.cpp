/*
 * Both lookups wrap their test in a lambda and pass it to one recursive template, seek, which
 * stops at the first match.
 */
#include "engine/ui/Helper.h"

namespace engine::ui {

namespace {
template <typename Matches>
Widget* seek(Node* node, const Matches& matches) {
    if (!node)
        return nullptr;
    // For a node that is no widget the cast gives null, so the test is skipped and the search goes
    // on into its children.
    if (auto* widget = dynamic_cast<Widget*>(node); widget && matches(*widget))
        return widget;
    for (Node* child : node->getChildren()) {
        if (Widget* found = seek(child, matches))
            return found;
    }
    return nullptr;
}
}  // namespace

Widget* Helper::seekWidgetByName(Node* root, const std::string& name) {
    // Unnamed widgets (scroll-view containers among them) are not a match for anything.
    if (name.empty())
        return nullptr;
    return seek(root, [&name](const Widget& widget) { return widget.getName() == name; });
}

Widget* Helper::seekWidgetByTag(Node* root, int tag) {
    return seek(root, [tag](const Widget& widget) { return widget.getTag() == tag; });
}

}  // namespace engine::ui
