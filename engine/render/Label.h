#pragma once
// A text node. Bitmap-font labels lay the text out with the font's metrics
// and show one glyph sprite per UTF-16 unit of the text (none for a line
// break; blanks and letters without a picture get an empty sprite), so that
// getLetter(i) addresses the i-th unit whatever the wrapping. TrueType labels
// only measure (0.6 x size per unit, lines 1.2 x size) and have no glyphs.
//
// Content size: width = the widest line, or the dimension width when set;
// height = lines x line height, or the dimension height when set. A letter
// the font lacks is drawn as its "?" (one log line per text). Labels cascade
// opacity and colour to their glyphs and are anchored at their centre.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf16.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    // `maxLineWidth` > 0 wraps lines without fixing the width; `imageOffset`
    // moves every glyph rectangle on the page picture.
    static Label* createWithBMFont(const std::string& fntFile, std::string_view text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2());
    static Label* createWithTTF(std::string_view text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(),
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    Label();
    bool initWithBMFont(const std::string& fntFile, std::string_view text, TextHAlignment hAlignment,
                        int maxLineWidth, const Vec2& imageOffset);
    bool initWithTTF(std::string_view text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(std::string_view text);
    std::string_view getString() const { return text_; }
    // Number of UTF-16 units of the text.
    int getStringLength() const { return static_cast<int>(units_.size()); }
    // The glyph of unit `index`; null for a line break, a TrueType label, or an index out of range.
    Sprite* getLetter(int index) const;

    // 0 in either dimension means "as the text needs"; a width > 0 wraps.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    float getWidth() const { return dimensions_.width; }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    float getHeight() const { return dimensions_.height; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    // Distance between line tops, in the label's own units; the font's own by default.
    void setLineHeight(float height);
    float getLineHeight() const;

    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);

    const std::string& getBMFontFilePath() const { return *fntFile_; }
    bool isTTF() const { return !font_; }
    float getTTFFontSize() const { return ttfSize_; }

    std::string getDescriptionType() const override { return "Label"; }
    std::string getDescriptionText() const override { return std::string(text_); }

private:
    struct UnitMetrics {
        const BitmapFontGlyph* glyph = nullptr;  // the picture drawn, if any
        uint32_t code = 0;
        float advance = 0;
    };
    // Into metrics_.
    void measureUnits(bool reportMissing);
    void rebuildLetters();
    // A reused letter set back to what a new one would be.
    void freshenLetter(Sprite& letter);
    void updateLayout();

    std::shared_ptr<const BitmapFont> font_;          // null for a TrueType label
    const std::string* fntFile_ = &internedName("");  // a kept name
    float ttfSize_ = 0;
    Vec2 imageOffset_;

    std::string text_;
    std::u16string units_;
    std::vector<RefPtr<Sprite>> letters_;  // per unit; null for a line break

    // Working buffers of the layout, kept so that a new text (a count that
    // changes every tick) allocates nothing once they have grown; the letter
    // sprites of the old text are reused the same way.
    std::vector<UnitMetrics> metrics_;
    std::vector<TextLayoutUnit> layoutUnits_;
    TextLayout layout_;
    std::vector<RefPtr<Sprite>> spareLetters_;

    Size dimensions_;
    float maxLineWidth_ = 0;
    float lineHeight_ = -1;  // < 0: the font's
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
};

}  // namespace engine
