/*
 * Finds layout faults in a scene and returns each as a line of text; an empty list means none was
 * found. layoutFaults() gathers the shown labels and buttons, then tests each label's drawn glyphs
 * against its frame, the screen and the buttons of its dialog. OverlapRules adds the comparisons
 * that depend on draw order, the header and title plates, writing to the same list. Paths built
 * from node names identify nodes in the messages and are what the exceptions in the options are
 * matched against.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "ShownNodes.h"
#include "core/GameTypes.h"
#include "engine/base/Geometry.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr size_t TEXT_SHOWN_IN_PATH = 24;

// Gives x, y, width and height to one decimal, as in "(10.0,20.0,300.0,40.0)". snprintf cuts a
// longer text to the buffer instead of overrunning it.
std::string describeBox(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f,%.1f,%.1f,%.1f)", r.origin.x, r.origin.y, r.size.width,
                  r.size.height);
    return text;
}

// A name is used alone. An unnamed node gets its type, its tag if set and, for a label, its text:
// type Label, tag 5 and text "Buy" give Label#5"Buy". Exceptions in the options match these steps,
// so changing the form can stop them from matching.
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
        // Line breaks become spaces so that each fault stays on one line.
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
    // The search starts at the parent, so a label is never its own frame. Ancestors without area
    // are passed over, as are labels; null tells the caller to use the screen.
    for (const engine::Node* at = label.getParent(); at != nullptr; at = at->getParent()) {
        if (hasArea(*at) && dynamic_cast<const engine::Label*>(at) == nullptr)
            return at;
    }
    return nullptr;
}

// The child of the scene's layer (or of the scene) that holds the node: its dialog.
const engine::Node* dialogOf(const engine::Node& node) {
    const engine::Node* at = &node;
    // Climbs until fewer than three ancestors remain above. For scene/layer/dialog/panel/label it
    // moves from label to panel to dialog and stops there, since above the dialog are only layer
    // and scene. A node already that high is returned itself.
    while (at->getParent() != nullptr && at->getParent()->getParent() != nullptr &&
           at->getParent()->getParent()->getParent() != nullptr) {
        at = at->getParent();
    }
    return at;
}

// Strict: a node is not its own ancestor. isUnder() is the variant that includes the node itself.
bool isAncestor(const engine::Node& ancestor, const engine::Node& node) {
    for (const engine::Node* at = node.getParent(); at != nullptr; at = at->getParent()) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

// Holds borrowed pointers, valid only while the scene tree is left unchanged.
struct Shown {
    std::vector<const engine::Label*> labels;
    std::vector<const engine::ui::Button*> buttons;
};

void collect(const engine::Node& node, Shown& out) {
    // A hidden node hides its whole subtree, so the walk stops here. A node with zero opacity is
    // left out below, but its children are still visited.
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        if (isNodeShownOnScreen(*label))
            out.labels.push_back(label);
    }
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) {
        // A button without area has no box a label could cover. Labels are not filtered by size
        // here; layoutFaults() drops those whose glyph box is empty.
        if (isNodeShownOnScreen(*button) && hasArea(*button))
            out.buttons.push_back(button);
    }
    for (const engine::Node* child : node.getChildren())
        collect(*child, out);
}

bool listed(const std::string& path, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        // Matches anywhere in the path, so naming a dialog covers everything inside it. An empty
        // part would match every path.
        if (path.find(part) != std::string::npos)
            return true;
    }
    return false;
}

bool coverAllowed(const std::string& label, const std::string& button, const LayoutCheckOptions& options) {
    for (const auto& [labelPart, buttonPart] : options.coversAllowed) {
        // Both halves of one pair must match; a label from one pair and a button from another
        // allow nothing.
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
    // No slack here: text entirely off the screen is not cut, so it is no fault.
    if (!engine::overlaps(glyphs, screenBox))
        return false;
    // With a screen 640 wide and a slack of 2, glyphs starting at x = -1 pass, while those
    // starting at -3 are cut.
    const bool sides = glyphs.getMinX() < -slack || glyphs.getMaxX() > screen.width + slack;
    const bool ends = glyphs.getMinY() < -slack || glyphs.getMaxY() > screen.height + slack;
    // Crossing a side counts everywhere; crossing the top or bottom counts only outside a scroll
    // view.
    return sides || (ends && !insideScrollView(label));
}

}  // namespace

std::string nodePath(const engine::Node& node) {
    std::string path = nodeStep(node);
    // The loop stops before the root, so a button in scene/layer/dialog reads
    // "layer/dialog/button", without the scene. A root passed in directly still gives its own
    // step.
    for (const engine::Node* at = node.getParent(); at != nullptr && at->getParent() != nullptr;
         at = at->getParent()) {
        path = nodeStep(*at) + "/" + path;
    }
    return path;
}

bool isNodeShownOnScreen(const engine::Node& node) {
    // Every ancestor must be visible too. Position is not tested: a node outside the screen
    // rectangle still counts as shown.
    for (const engine::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible())
            return false;
    }
    return node.getDisplayedOpacity() > 0;
}

namespace {

bool isTitlePlate(const engine::Node& node, const LayoutCheckOptions& options) {
    // The name must match in full, unlike the path exceptions, which match parts. Unnamed nodes
    // are never plates.
    return !node.getName().empty() && std::find(options.titlePlates.begin(), options.titlePlates.end(),
                                                node.getName()) != options.titlePlates.end();
}

// The scene's header bar: the child of the scene's layer tagged TAG_HEADER.
const engine::Node* headerOf(const engine::Node& scene) {
    // Looks only at direct children of the scene's children and takes the first match; null turns
    // the header rule off.
    for (const engine::Node* layer : scene.getChildren()) {
        if (const engine::Node* header = layer->getChildByTag(TAG_HEADER))
            return header;
    }
    return nullptr;
}

// Content that a scroll view has moved up from where the scene opens it
// passes under the header as the player scrolls; only what the header hides
// at the top of the content is hidden for good.
bool scrolledDown(const engine::Node& node) {
    for (const engine::Node* at = node.getParent(); at != nullptr; at = at->getParent()) {
        if (const auto* view = dynamic_cast<const engine::ui::ScrollView*>(at)) {
            // This is the inner container's y when its top meets the top of the view. A view 800
            // high with content 2000 high gives -1200: a container at -1200 is not scrolled, one
            // at -900 is.
            const float top = view->getContentSize().height - view->getInnerContainerSize().height;
            // The half unit absorbs rounding. The nearest scroll view decides; one further out is
            // not consulted.
            return view->getInnerContainerPosition().y > top + 0.5f;
        }
    }
    return false;
}

// A null ancestor gives false, so callers need no check of their own.
bool isUnder(const engine::Node& node, const engine::Node* ancestor) {
    return ancestor != nullptr && (&node == ancestor || isAncestor(*ancestor, node));
}

// The rules that compare what is drawn where: texts into texts, under
// pictures, over button titles, under the header and over title plates.
class OverlapRules {
public:
    // Shown nodes, header and plate boxes are taken once, here, so the scene must not move or
    // change before the rules have run. options and faults are kept by reference and must outlive
    // this object.
    OverlapRules(const engine::Node& scene, const LayoutCheckOptions& options,
                 std::vector<std::string>& faults)
        : options_(options), faults_(faults), shown_(shownNodes(scene)), header_(headerOf(scene)) {
        // A title plate may have no picture of its own: it then marks where
        // its panel's picture writes the title, and is not among the shown.
        collectPlates(scene);
    }

    // Compares one label with everything shown in its dialog, then with the header and the plates.
    // A label that is not among the shown nodes is left alone.
    void run(const engine::Node& label, const std::string& path) {
        const ShownNode* text = find(label);
        if (text == nullptr)
            return;
        const engine::Node* dialog = dialogOf(label);
        for (const ShownNode& other : shown_) {
            // Another dialog may rightly lie over this one, so only nodes of the same dialog are
            // compared.
            if (&other == text || dialogOf(*other.node) != dialog)
                continue;
            switch (other.kind) {
                case ShownNode::Kind::Label:
                    // Each pair once: the label drawn first reports it.
                    if (other.order > text->order && boxesOverlap(*text, other, options_.slack))
                        report(path, *text, "runs into the label", other);
                    break;
                case ShownNode::Kind::Picture:
                    // Only a picture drawn after the label can hide it. The label's own ancestors
                    // are excluded, since the panel it is written on overlaps it by design.
                    if (other.order > text->order && !isAncestor(*other.node, label) &&
                        boxesOverlap(*text, other, options_.slack))
                        report(path, *text, "lies under the picture", other);
                    break;
                case ShownNode::Kind::Button:
                    // Draw order is not asked for here: a label on a button's title makes two
                    // texts whichever is on top.
                    checkTitle(label, path, *text, other);
                    break;
            }
        }
        checkHeader(label, path, *text);
        checkPlates(label, path, *text);
    }

    // Labels meet the plate rule in run(); this does the same for buttons. Call it once per check,
    // or each button fault is repeated.
    void runButtons() {
        for (const ShownNode& button : shown_) {
            if (button.kind == ShownNode::Kind::Button)
                checkPlates(*button.node, nodePath(*button.node), button);
        }
    }

private:
    struct Plate {
        const engine::Node* node;
        engine::Rect box;
    };

    void collectPlates(const engine::Node& node) {
        if (!node.isVisible())
            return;
        // The box is measured now, in world coordinates. The walk goes on into a plate's children,
        // which may hold further plates.
        if (isTitlePlate(node, options_) && isNodeShownOnScreen(node))
            plateBoxes_.push_back({&node, engine::worldBox(node)});
        for (const engine::Node* child : node.getChildren())
            collectPlates(*child);
    }

    const ShownNode* find(const engine::Node& node) const {
        for (const ShownNode& s : shown_) {
            if (s.node == &node)
                return &s;
        }
        return nullptr;
    }

    bool allowed(const std::string& path, const std::string& otherPath) const {
        return coverAllowed(path, otherPath, options_);
    }

    // Called once an overlap is known, so the other node's path is built only for likely faults.
    // An allowed pair is dropped without a trace in the list.
    void report(const std::string& path, const ShownNode& text, const char* what, const ShownNode& other) {
        const std::string otherPath = nodePath(*other.node);
        if (allowed(path, otherPath))
            return;
        faults_.push_back(path + ": glyphs " + describeBox(text.bounds) + " " + what + " " + otherPath + " " +
                          describeBox(other.bounds));
    }

    // A button with a title shows that word in its picture; a label of its
    // own written on it makes two texts in one place.
    void checkTitle(const engine::Node& label, const std::string& path, const ShownNode& text,
                    const ShownNode& button) {
        // The cast is unchecked and relies on run() passing only entries of the Button kind.
        const auto* widget = static_cast<const engine::ui::Button*>(button.node);
        // Only labels inside the button count here. Labels outside it are handled by the cover
        // rule in layoutFaults(), which in turn skips a button's own labels.
        if (widget->getTitleText().empty() || !isAncestor(*widget, label) ||
            !boxesOverlap(text, button, options_.slack))
            return;
        const std::string buttonPath = nodePath(*widget);
        if (allowed(path, buttonPath))
            return;
        faults_.push_back(path + ": glyphs " + describeBox(text.bounds) + " cover the title \"" +
                          widget->getTitleText() + "\" of the button " + buttonPath + " " +
                          describeBox(button.bounds));
    }

    // Applies to labels outside the header whose dialog has a lower z-order than the bar. With the
    // bar at 10, a dialog at 5 is checked and one at 10 is not, as equal counts as above. Labels
    // in a scrolled view are skipped, because their place under the bar is only passing.
    void checkHeader(const engine::Node& label, const std::string& path, const ShownNode& text) {
        if (header_ == nullptr || isUnder(label, header_) || dialogOf(label) == header_ ||
            scrolledDown(label))
            return;
        // Dialogs above the bar cover it; only what the bar is drawn over counts.
        if (dialogOf(label)->getLocalZOrder() >= header_->getLocalZOrder())
            return;
        const engine::Rect bar = engine::worldBox(*header_);
        if (!boxesOverlap(text, bar, options_.slack) || allowed(path, nodePath(*header_)))
            return;
        faults_.push_back(path + ": glyphs " + describeBox(text.bounds) + " lie under the header " +
                          nodePath(*header_) + " " + describeBox(bar));
    }

    void checkPlates(const engine::Node& node, const std::string& path, const ShownNode& shown) {
        for (const Plate& plate : plateBoxes_) {
            // What belongs to the plate may lie on it. Draw order plays no part: a label or button
            // overlapping the plate's box is reported whether drawn before or after it.
            if (isUnder(node, plate.node) || dialogOf(*plate.node) != dialogOf(node) ||
                !boxesOverlap(shown, plate.box, options_.slack))
                continue;
            const std::string platePath = nodePath(*plate.node);
            if (allowed(path, platePath))
                continue;
            faults_.push_back(path + ": " + describeBox(shown.bounds) + " covers the title plate " +
                              platePath + " " + describeBox(plate.box));
        }
    }

    const LayoutCheckOptions& options_;
    std::vector<std::string>& faults_;
    std::vector<ShownNode> shown_;
    // Null when the scene has no header.
    const engine::Node* header_;
    std::vector<Plate> plateBoxes_;
};

}  // namespace

std::vector<std::string> layoutFaults(const engine::Node& scene, const LayoutCheckOptions& options) {
    Shown shown;
    collect(scene, shown);
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    std::vector<std::string> faults;
    // Shares the faults list with the loop below, so a label's messages stay together in the
    // result.
    OverlapRules overlaps(scene, options, faults);
    for (const engine::Label* label : shown.labels) {
        const engine::Rect glyphs = engine::drawnBox(*label);
        // A label with no glyphs drawn, such as one with empty text, has nothing to compare.
        if (glyphs.size.width <= 0 || glyphs.size.height <= 0)
            continue;
        const std::string path = nodePath(*label);
        // Skips every rule for this label, including those in OverlapRules. offScreenAllowed below
        // lifts only the screen-edge rule.
        if (listed(path, options.skipLabels))
            continue;
        const engine::Node* frame = frameOf(*label);
        // Without a sized ancestor the label must fit the screen instead.
        const engine::Rect frameBox =
            frame != nullptr ? engine::worldBox(*frame) : engine::Rect(0, 0, screen.width, screen.height);
        if (!engine::liesWithin(glyphs, frameBox, options.slack)) {
            faults.push_back(path + ": glyphs " + describeBox(glyphs) + " leave " +
                             (frame != nullptr ? nodePath(*frame) : std::string("the screen")) + " " +
                             describeBox(frameBox));
        }
        // Separate from the frame rule: text can fit a panel that itself sticks out of the screen.
        // Text that breaks both rules yields two faults.
        if (cutByScreenEdge(*label, glyphs, screen, options.slack) &&
            !listed(path, options.offScreenAllowed)) {
            faults.push_back(path + ": glyphs " + describeBox(glyphs) + " leave the screen");
        }
        const engine::Node* dialog = dialogOf(*label);
        for (const engine::ui::Button* button : shown.buttons) {
            // A label inside the button is its caption, not a cover.
            if (dialogOf(*button) != dialog || isAncestor(*button, *label))
                continue;
            const engine::Rect buttonBox = engine::worldBox(*button);
            // The exception is looked up after the overlap test, so button paths are built only
            // when the boxes meet.
            if (engine::overlaps(glyphs, buttonBox, options.slack) &&
                !coverAllowed(path, nodePath(*button), options)) {
                faults.push_back(path + ": glyphs " + describeBox(glyphs) + " cover the button " +
                                 nodePath(*button) + " " + describeBox(buttonBox));
            }
        }
        overlaps.run(*label, path);
    }
    overlaps.runButtons();
    return faults;
}
