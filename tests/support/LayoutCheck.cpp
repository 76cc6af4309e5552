#include "LayoutCheck.h"

#include <cstdio>

#include "engine/base/Geometry.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr size_t TEXT_SHOWN_IN_PATH = 24;

std::string describeBox(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f,%.1f,%.1f,%.1f)", r.origin.x, r.origin.y, r.size.width,
                  r.size.height);
    return text;
}

std::string nodeStep(const engine::Node& node) {
    if (!node.getName().empty())
        return node.getName();
    std::string step = node.getDescriptionType();
    if (node.getTag() != engine::Node::INVALID_TAG)
        step += "#" + std::to_string(node.getTag());
    if (dynamic_cast<const engine::Label*>(&node) != nullptr) {
        std::string text = node.getDescriptionText();
        if (text.size() > TEXT_SHOWN_IN_PATH)
            text = text.substr(0, TEXT_SHOWN_IN_PATH) + "...";
        for (char& c : text) {
            if (c == '\n')
                c = ' ';
        }
        step += "\"" + text + "\"";
    }
    return step;
}

bool hasArea(const engine::Node& node) {
    const engine::Size& s = node.getContentSize();
    return s.width > 0 && s.height > 0;
}

// The nearest ancestor with a size: the panel, bubble or button the label is on.
const engine::Node* frameOf(const engine::Node& label) {
    for (const engine::Node* at = label.getParent(); at != nullptr; at = at->getParent()) {
        if (hasArea(*at) && dynamic_cast<const engine::Label*>(at) == nullptr)
            return at;
    }
    return nullptr;
}

// The child of the scene's layer (or of the scene) that holds the node: its dialog.
const engine::Node* dialogOf(const engine::Node& node) {
    const engine::Node* at = &node;
    while (at->getParent() != nullptr && at->getParent()->getParent() != nullptr &&
           at->getParent()->getParent()->getParent() != nullptr) {
        at = at->getParent();
    }
    return at;
}

bool isAncestor(const engine::Node& ancestor, const engine::Node& node) {
    for (const engine::Node* at = node.getParent(); at != nullptr; at = at->getParent()) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

struct Shown {
    std::vector<const engine::Label*> labels;
    std::vector<const engine::ui::Button*> buttons;
};

void collect(const engine::Node& node, Shown& out) {
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        if (isNodeShownOnScreen(*label))
            out.labels.push_back(label);
    }
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) {
        if (isNodeShownOnScreen(*button) && hasArea(*button))
            out.buttons.push_back(button);
    }
    for (const engine::Node* child : node.getChildren())
        collect(*child, out);
}

bool listed(const std::string& path, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        if (path.find(part) != std::string::npos)
            return true;
    }
    return false;
}

bool coverAllowed(const std::string& label, const std::string& button, const LayoutCheckOptions& options) {
    for (const auto& [labelPart, buttonPart] : options.coversAllowed) {
        if (label.find(labelPart) != std::string::npos && button.find(buttonPart) != std::string::npos)
            return true;
    }
    return false;
}

bool insideScrollView(const engine::Node& node) {
    for (const engine::Node* at = node.getParent(); at != nullptr; at = at->getParent()) {
        if (dynamic_cast<const engine::ui::ScrollView*>(at) != nullptr)
            return true;
    }
    return false;
}

// Content scrolled away lies wholly off the screen, and the scroll views
// scroll up and down only: a text cut by a side of the screen, or by its top
// or bottom outside a scroll view, is a fault.
bool cutByScreenEdge(const engine::Node& label, const engine::Rect& glyphs, const engine::Size& screen,
                     float slack) {
    const engine::Rect screenBox(0, 0, screen.width, screen.height);
    if (!engine::overlaps(glyphs, screenBox))
        return false;
    const bool sides = glyphs.getMinX() < -slack || glyphs.getMaxX() > screen.width + slack;
    const bool ends = glyphs.getMinY() < -slack || glyphs.getMaxY() > screen.height + slack;
    return sides || (ends && !insideScrollView(label));
}

}  // namespace

std::string nodePath(const engine::Node& node) {
    std::string path = nodeStep(node);
    for (const engine::Node* at = node.getParent(); at != nullptr && at->getParent() != nullptr;
         at = at->getParent()) {
        path = nodeStep(*at) + "/" + path;
    }
    return path;
}

bool isNodeShownOnScreen(const engine::Node& node) {
    for (const engine::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible())
            return false;
    }
    return node.getDisplayedOpacity() > 0;
}

std::vector<std::string> layoutFaults(const engine::Node& scene, const LayoutCheckOptions& options) {
    Shown shown;
    collect(scene, shown);
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    std::vector<std::string> faults;
    for (const engine::Label* label : shown.labels) {
        const engine::Rect glyphs = engine::drawnBox(*label);
        if (glyphs.size.width <= 0 || glyphs.size.height <= 0)
            continue;
        const std::string path = nodePath(*label);
        if (listed(path, options.skipLabels))
            continue;
        const engine::Node* frame = frameOf(*label);
        const engine::Rect frameBox =
            frame != nullptr ? engine::worldBox(*frame) : engine::Rect(0, 0, screen.width, screen.height);
        if (!engine::liesWithin(glyphs, frameBox, options.slack)) {
            faults.push_back(path + ": glyphs " + describeBox(glyphs) + " leave " +
                             (frame != nullptr ? nodePath(*frame) : std::string("the screen")) + " " +
                             describeBox(frameBox));
        }
        if (cutByScreenEdge(*label, glyphs, screen, options.slack) &&
            !listed(path, options.offScreenAllowed)) {
            faults.push_back(path + ": glyphs " + describeBox(glyphs) + " leave the screen");
        }
        const engine::Node* dialog = dialogOf(*label);
        for (const engine::ui::Button* button : shown.buttons) {
            if (dialogOf(*button) != dialog || isAncestor(*button, *label))
                continue;
            const engine::Rect buttonBox = engine::worldBox(*button);
            if (engine::overlaps(glyphs, buttonBox, options.slack) &&
                !coverAllowed(path, nodePath(*button), options)) {
                faults.push_back(path + ": glyphs " + describeBox(glyphs) + " cover the button " +
                                 nodePath(*button) + " " + describeBox(buttonBox));
            }
        }
    }
    return faults;
}
