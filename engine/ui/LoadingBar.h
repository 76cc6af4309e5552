#pragma once
// A bar that shows the part `percent` of its picture, growing from the left
// or from the right edge. Its size is the picture's until set explicitly.

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& image, TextureResType type = TextureResType::LOCAL,
                              float percent = 0);
    bool init() override { return Widget::init(); }
    bool init(const std::string& image, TextureResType type, float percent);

    void loadTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const std::string& getImageName() const { return image_.getName(); }
    // Kept within [0, 100]; anything else (NaN included) is clamped.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    void setContentSize(const Size& size) override;

    std::string getDescriptionType() const override { return "LoadingBar"; }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

private:
    WidgetImage image_;
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
    bool adaptToImage_ = true;
};

}  // namespace engine::ui
