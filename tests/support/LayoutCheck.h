#pragma once
// Placement faults of what a screen shows, read from the node tree's drawn
// boxes (engine/render/DrawnBox.h), headless:
//  - a shown label whose glyphs leave the frame it belongs to: the nearest
//    ancestor with a size (a dialog's panel, a bubble, a button, a text box;
//    the design screen when there is none);
//  - a shown label covering a shown button of the same dialog (the same child
//    of the scene's layer), other than a button it sits on;
//  - a shown label cut by the edge of the design screen;
//  - a shown label running into another shown label of the same dialog (the
//    glyphs of one over the glyphs of the other);
//  - a shown label under a picture of the same dialog drawn after it (an
//    icon over a figure);
//  - a shown label on a button that has a title of its own: the button's
//    picture carries that word, so the label writes over it;
//  - a shown label under the scene's header bar, which is drawn over the
//    scene's content;
//  - a shown label or button over a title plate (a node named as
//    `titlePlates` says) of its dialog.
// Overlaps are glyph by glyph, inside what clipping layouts let show.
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
    // (label, other node) pairs that may overlap: a button, a label, a
    // picture, a title plate or the header.
    std::vector<std::pair<std::string, std::string>> coversAllowed;
    // Names of the nodes that mark the title plate of a panel, where its
    // picture writes the title.
    std::vector<std::string> titlePlates = {"imgTitle"};
};

std::vector<std::string> layoutFaults(const engine::Node& scene, const LayoutCheckOptions& options = {});

// The node's path from the scene as the faults name it.
std::string nodePath(const engine::Node& node);

// Visible itself and through every ancestor, and not faded out.
bool isNodeShownOnScreen(const engine::Node& node);
