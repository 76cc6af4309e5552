#pragma once
// A TrueType-style text widget. The text is laid out by an engine Label that
// the widget owns outside the node tree (so removeAllChildren on the widget
// never removes its text); the widget's size is the label's.

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    std::string_view getString() const;
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // 0 in either dimension: as the text needs.
    void setTextAreaSize(const Size& size);

    Label* getLabel() const { return label_.get(); }

    std::string getDescriptionType() const override { return "Text"; }
    std::string getDescriptionText() const override { return std::string(getString()); }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

private:
    void rebuild();

    RefPtr<Label> label_;
    std::string fontName_;
    float fontSize_ = 20;
    Size areaSize_;
};

}  // namespace engine::ui
