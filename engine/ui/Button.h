#pragma once
// A button with a picture per state: normal, pressed (while a claimed touch
// is held inside) and disabled (while not enabled, or not bright). A state
// without its own picture shows the normal one.
//
// Size: the normal picture's size, until a size is set explicitly (a layout
// file's size, or setContentSize); after that, loading pictures keeps it.
// Buttons are touch-enabled from creation. The optional title is kept for
// dumps and drawn by nothing.

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "", TextureResType type = TextureResType::LOCAL);
    Button();
    bool init() override;
    bool init(const std::string& normalImage, const std::string& pressedImage,
              const std::string& disabledImage, TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    // An empty name clears that state's picture (a state without one shows the normal picture).
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalImageName() const { return normal_.getName(); }
    const std::string& getPressedImageName() const { return pressed_.getName(); }
    const std::string& getDisabledImageName() const { return disabled_.getName(); }
    // The picture drawn now.
    const std::string& getShownImageName() const { return shownImage().getName(); }

    void setTitleText(const std::string& text) { titleText_ = text; }
    const std::string& getTitleText() const { return titleText_; }

    // True (the default): the size follows the normal picture.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return adaptToImage_; }
    void setContentSize(const Size& size) override;

    std::string getDescriptionType() const override { return "Button"; }
    std::string getDescriptionText() const override { return titleText_; }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

private:
    const WidgetImage& shownImage() const;
    void adaptSize();

    WidgetImage normal_;
    WidgetImage pressed_;
    WidgetImage disabled_;
    std::string titleText_;
    bool adaptToImage_ = true;
};

}  // namespace engine::ui
