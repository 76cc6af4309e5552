#pragma once
// A bitmap-font text widget (a BMFont .fnt file). The glyphs come from an
// engine Label that the widget owns outside the node tree; the widget's size
// is the label's.

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fntFile);

    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    void setString(const std::string& text);
    const std::string& getString() const;

    // Null before a font is set.
    Label* getLabel() const { return label_.get(); }

    std::string getDescriptionType() const override { return "TextBMFont"; }
    std::string getDescriptionText() const override { return getString(); }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

private:
    void rebuild();

    RefPtr<Label> label_;
    std::string fntFile_;
    std::string text_;
};

}  // namespace engine::ui
