#pragma once
// One picture a widget shows (a button state, an image view, a background):
// resolved from a file or a sprite frame, drawn stretched over a rectangle
// of the widget's own space. A missing picture is still drawn, under its
// name, at the placeholder size (the caches log the miss).

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/InternedName.h"
#include "engine/ui/Widget.h"

namespace engine {
class RenderBackend;
}

namespace engine::ui {

class WidgetImage {
public:
    // An empty name clears the picture.
    void load(const std::string& name, Widget::TextureResType type);
    void clear();
    bool empty() const { return name_->empty(); }
    const std::string& getName() const { return *name_; }
    Widget::TextureResType getType() const { return type_; }
    // The picture's own size (a frame's untrimmed size).
    const Size& getSize() const { return size_; }

    void draw(RenderBackend& backend, const AffineTransform& toWorld, const Rect& area, const Color3B& color,
              uint8_t opacity) const;
    // Only the part [0, fraction] of the picture's width, from the left or
    // from the right edge, over the same part of `area`.
    void drawHorizontalPart(RenderBackend& backend, const AffineTransform& toWorld, const Rect& area,
                            float fraction, bool fromRight, const Color3B& color, uint8_t opacity) const;

private:
    const std::string* name_ = &internedName("");  // a kept name: widgets made in play copy none
    Widget::TextureResType type_ = Widget::TextureResType::LOCAL;
    Size size_;
    Rect sourceRect_;  // empty: the whole picture
    bool rotated_ = false;
};

}  // namespace engine::ui
