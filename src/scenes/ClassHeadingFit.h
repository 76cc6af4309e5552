#pragma once
// Fits a class line's heading into its status strip: the name and members on
// the left with their icon after them, the production on the right with its
// icon in the blanks before its unit word. Late in a game the two texts
// together outgrow the strip; then texts and icons shrink alike until the
// two halves stand apart again.

namespace engine {
class Label;
class Node;
}  // namespace engine

struct ClassHeading {
    engine::Label* left;
    engine::Node* countIcon;
    engine::Label* right;
    engine::Node* rateIcon;
};

// `scale` is the texts' scale at their full size; the labels keep their
// positions (the left one's start, the right one's end).
void fitClassHeading(const ClassHeading& heading, float scale);
