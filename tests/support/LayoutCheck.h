#pragma once
// Placement faults of what a screen shows, read from the node tree's drawn
// boxes (engine/render/DrawnBox.h), headless:
//  - a shown label whose glyphs leave the frame it belongs to: the nearest
//    ancestor with a size (a dialog's panel, a bubble, a button, a text box;
//    the design screen when there is none);
//  - a shown label covering a shown button of the same dialog (the same child
//    of the scene's layer), other than a button it sits on;
//  - a shown label cut by the edge of the design screen.
// Each fault names the node by its path from the scene, e.g.
// `Layer/dialogTutorial/imgDialog/Label"Welcome..."`.

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

struct LayoutCheckOptions {
    // Edges may pass their frame by this many points (antialiased glyph edges).
    float slack = 1.0f;
    // Labels whose path contains one of these are not checked (texts that
    // move out of their frame on purpose, such as a rising tap amount).
    std::vector<std::string> skipLabels;
    // Known exceptions to one rule only: labels that may be cut by the
    // screen's edge, and (label, button) pairs that may overlap.
    std::vector<std::string> offScreenAllowed;
    std::vector<std::pair<std::string, std::string>> coversAllowed;
};

std::vector<std::string> layoutFaults(const engine::Node& scene, const LayoutCheckOptions& options = {});

// The node's path from the scene as the faults name it.
std::string nodePath(const engine::Node& node);

// Visible itself and through every ancestor, and not faded out.
bool isNodeShownOnScreen(const engine::Node& node);
