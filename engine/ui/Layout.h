#pragma once
// A panel: a widget that holds others, with an optional solid background
// colour and background picture.
//
// The solid background is drawn with alpha = background opacity x the
// panel's displayed opacity / 255, so a cover made at opacity 0 and faded in
// shows. The background picture is drawn the same way with its own opacity.
// Clipping cuts both drawing and touches to the layout's rectangle: a widget
// inside a clipping layout shows and can be touched only inside it.
// Panels are anchored at (0, 0) and are not touch-enabled by default.

#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static Layout* create();
    Layout();

    void setBackGroundColorType(BackGroundColorType type) { backGroundColorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return backGroundColorType_; }
    void setBackGroundColor(const Color3B& color) { backGroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backGroundColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { backGroundColorOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backGroundColorOpacity_; }

    // An empty name removes the picture.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageName() const { return backGroundImage_.getName(); }
    void removeBackGroundImage() { backGroundImage_.clear(); }
    void setBackGroundImageOpacity(uint8_t opacity) { backGroundImageOpacity_ = opacity; }
    uint8_t getBackGroundImageOpacity() const { return backGroundImageOpacity_; }

    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    std::string getDescriptionType() const override { return "Layout"; }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;
    void visit(RenderBackend& backend, const AffineTransform& parentToWorld) override;

private:
    BackGroundColorType backGroundColorType_ = BackGroundColorType::NONE;
    Color3B backGroundColor_;
    uint8_t backGroundColorOpacity_ = 255;
    WidgetImage backGroundImage_;
    uint8_t backGroundImageOpacity_ = 255;
    bool clippingEnabled_ = false;
};

}  // namespace engine::ui
