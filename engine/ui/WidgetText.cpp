#include "engine/ui/WidgetText.h"

#include "engine/render/Label.h"

namespace engine::ui {

Size placeLabel(Label& label) {
    label.setAnchorPoint(Vec2(0, 0));
    label.setPosition(Vec2(0, 0));
    return label.getContentSize();
}

void drawLabel(Label& label, const Node& owner, RenderBackend& backend, const AffineTransform& toWorld,
               uint8_t displayedOpacity) {
    // The label has no parent, so it is given what it would inherit.
    label.setOpacity(displayedOpacity);
    label.setColor(owner.getDisplayedColor());
    label.visit(backend, toWorld);
}

}  // namespace engine::ui
