#pragma once
// A widget showing one picture (often only a holder for children). Its size
// is the picture's until a size is set explicitly.

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& image, TextureResType type = TextureResType::LOCAL);
    bool init() override { return Widget::init(); }
    bool init(const std::string& image, TextureResType type);

    void loadTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const std::string& getImageName() const { return image_.getName(); }

    // True (the default): the size follows the picture.
    void ignoreContentAdaptWithSize(bool ignore);
    void setContentSize(const Size& size) override;

    std::string getDescriptionType() const override { return "ImageView"; }
    std::string getDescriptionText() const override { return image_.getName(); }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

private:
    WidgetImage image_;
    bool adaptToImage_ = true;
};

}  // namespace engine::ui
