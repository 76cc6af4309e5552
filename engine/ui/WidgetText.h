#pragma once
// Shared by the text widgets: an engine Label held outside the node tree,
// laid over the widget's own space and drawn from the widget's draw hook
// with the widget's displayed colour and opacity.

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {
class Label;
class Node;
class RenderBackend;
}  // namespace engine

namespace engine::ui {

// Puts the label's bottom-left corner at the widget's origin; returns its size.
Size placeLabel(Label& label);
void drawLabel(Label& label, const Node& owner, RenderBackend& backend, const AffineTransform& toWorld,
               uint8_t displayedOpacity);

}  // namespace engine::ui
