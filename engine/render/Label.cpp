/*
 * Lays text out as glyph sprites, or only measures it when there is no bitmap font. setString
 * turns the UTF-8 text into UTF-16 units, then measureUnits finds the glyph and advance of each
 * unit, rebuildLetters matches sprites to units, and updateLayout places them and sets the content
 * size. units_, metrics_ and letters_ run in parallel by unit index, so these steps must keep
 * their order. The setters for dimensions, line height and alignment rerun just updateLayout,
 * since wrapping does not change which sprite belongs to a unit.
 */
#include "engine/render/Label.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/BitmapFontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf16.h"

namespace engine {
namespace {

// At size 20 a unit advances 12 and a line takes 24.
constexpr float TTF_ADVANCE_PER_SIZE = 0.6f;
constexpr float TTF_LINE_HEIGHT_PER_SIZE = 1.2f;
constexpr uint32_t FALLBACK_LETTER = '?';

// U+3000 is the ideographic space. A tab is no blank here; with a bitmap font it counts as a
// control code and gets no advance.
bool isBlank(char16_t unit) {
    return unit == u' ' || unit == u'\u3000';
}
bool isControl(uint32_t code) {
    return code < 0x20 || code == 0x7F;
}

// NaN, infinities and negative values become 0, which updateLayout reads as "not set" for a width
// or height.
float sanitizedLength(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

// The result of `init` is not looked at; both init methods used here return true for any input.
template <typename Init>
Label* makeLabel(Init init) {
    auto* label = new Label();
    init(*label);
    label->autorelease();
    return label;
}

}  // namespace

Label* Label::createWithBMFont(const std::string& fntFile, std::string_view text, TextHAlignment hAlignment,
                               int maxLineWidth, const Vec2& imageOffset) {
    return makeLabel(
        [&](Label& label) { label.initWithBMFont(fntFile, text, hAlignment, maxLineWidth, imageOffset); });
}

Label* Label::createWithTTF(std::string_view text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeLabel([&](Label& label) {
        label.initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    });
}

Label::Label() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Label::initWithBMFont(const std::string& fntFile, std::string_view text, TextHAlignment hAlignment,
                           int maxLineWidth, const Vec2& imageOffset) {
    Node::init();
    // The font, its name and the width limit must be in place before setString, which measures,
    // may log the font's name, and lays the text out at once.
    font_ = BitmapFontCache::getInstance().getFont(fntFile);
    fntFile_ = &internedName(fntFile);
    imageOffset_ = imageOffset;
    hAlignment_ = hAlignment;
    maxLineWidth_ = sanitizedLength(static_cast<float>(maxLineWidth));
    setString(text);
    return true;
}

bool Label::initWithTTF(std::string_view text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Node::init();
    // font_ stays null, which is what marks the label as TrueType; the file is kept as a name and
    // not loaded here.
    fntFile_ = &internedName(fontFile);
    ttfSize_ = sanitizedLength(fontSize);
    dimensions_ = Size(sanitizedLength(dimensions.width), sanitizedLength(dimensions.height));
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    setString(text);
    return true;
}

void Label::setString(std::string_view text) {
    // Setting the same text again keeps the letters as they are, with any changes made to them
    // from outside. An empty text goes on, so that a new label given no text still gets its layout
    // and content size.
    if (text == std::string_view(text_) && units_.size() == letters_.size() && !text.empty()) {
        return;
    }
    text_.assign(text.data(), text.size());
    utf8ToUtf16(text, units_);
    // rebuildLetters needs the glyphs found here. This call logs missing letters; updateLayout
    // measures again in silence, so a change of alignment does not repeat the warning.
    measureUnits(true);
    rebuildLetters();
    updateLayout();
}

// The sprite still belongs to the label: after the next new text it may show another letter or be
// removed.
Sprite* Label::getLetter(int index) const {
    if (index < 0 || index >= static_cast<int>(letters_.size())) {
        return nullptr;
    }
    return letters_[index].get();
}

void Label::measureUnits(bool reportMissing) {
    auto& metrics = metrics_;
    metrics.assign(units_.size(), UnitMetrics());
    if (!font_) {
        for (size_t i = 0; i < units_.size(); ++i) {
            metrics[i].code = units_[i];
            metrics[i].advance = units_[i] == u'\n' ? 0 : TTF_ADVANCE_PER_SIZE * ttfSize_;
        }
        return;
    }
    const BitmapFontGlyph* fallback = font_->findGlyph(FALLBACK_LETTER);
    // In a font without "?", a missing letter shows nothing but still takes up half a line height.
    const float defaultAdvance = fallback ? fallback->xAdvance : font_->getLineHeight() / 2;
    size_t missing = 0;
    uint32_t firstMissing = 0;
    for (size_t i = 0; i < units_.size(); ++i) {
        UnitMetrics& unit = metrics[i];
        uint32_t code = units_[i];
        // The units 0xD83D 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Writing the low
        // unit's code ahead marks it as used, so the next turn skips it and leaves it without
        // glyph or advance.
        if (isHighSurrogate(units_[i]) && i + 1 < units_.size() && isLowSurrogate(units_[i + 1])) {
            // The pair's letter rides on its first unit; the second gets an empty glyph.
            code = 0x10000 + ((static_cast<uint32_t>(units_[i]) - 0xD800) << 10) +
                   (static_cast<uint32_t>(units_[i + 1]) - 0xDC00);
            metrics[i + 1].code = units_[i + 1];
        } else if (isLowSurrogate(units_[i]) && i > 0 && isHighSurrogate(units_[i - 1]) &&
                   metrics[i].code == units_[i]) {
            continue;
        }
        unit.code = code;
        // These keep the null glyph and zero advance from the assign above and do not count as
        // missing.
        if (code == '\n' || isControl(code)) {
            continue;
        }
        unit.glyph = font_->findGlyph(code);
        if (unit.glyph) {
            unit.advance = unit.glyph->xAdvance;
            continue;
        }
        // The log names the first missing code and counts the rest. A font with no glyphs at all
        // would miss every letter, so it is left out of the count.
        if (!font_->isEmpty() && missing++ == 0) {
            firstMissing = code;
        }
        unit.glyph = fallback;
        unit.advance = defaultAdvance;
    }
    if (reportMissing && missing > 0) {
        logWarn("label '%s': font '%s' has no glyph for U+%04X%s; drawn as '?'", text_.c_str(),
                fntFile_->c_str(), firstMissing,
                missing > 1 ? (" and " + std::to_string(missing - 1) + " more").c_str() : "");
    }
}

void Label::rebuildLetters() {
    // The old text's letters are reused in order, so a new text makes no new nodes.
    spareLetters_.clear();
    // Reused letters are not passed to addChild again, so one that was taken out of the label or
    // moved to another parent must not be picked up here.
    for (const RefPtr<Sprite>& letter : letters_) {
        if (letter && letter->getParent() == this) {
            spareLetters_.push_back(letter);
        }
    }
    letters_.clear();
    size_t reused = 0;
    if (!font_) {
        // Null entries keep the count equal to units_, which the repeat test in setString
        // compares.
        letters_.resize(units_.size());
    } else {
        letters_.reserve(units_.size());
        for (size_t i = 0; i < units_.size(); ++i) {
            if (units_[i] == u'\n') {
                letters_.emplace_back();
                continue;
            }
            Sprite* letter = nullptr;
            if (reused < spareLetters_.size()) {
                letter = spareLetters_[reused++].get();
                freshenLetter(*letter);
            } else {
                letter = Sprite::create();
                addChild(letter);
            }
            const BitmapFontGlyph* glyph = metrics_[i].glyph;
            if (glyph && glyph->rect.size.width > 0 && glyph->rect.size.height > 0) {
                Rect rect = glyph->rect;
                // The offset goes on a copy, because the glyph belongs to the font and is
                // read-only here.
                rect.origin += imageOffset_;
                letter->setTexture(font_->getPagePath(glyph->page));
                letter->setTextureRect(rect);
            } else {
                // A reused sprite may still show a letter of the old text.
                letter->clearPicture();
            }
            letters_.emplace_back(letter);
        }
    }
    // Going from 5 letters to 3 leaves two spares, which are removed from the label here.
    for (size_t i = reused; i < spareLetters_.size(); ++i) {
        if (spareLetters_[i]->getParent() == this) {
            removeChild(spareLetters_[i].get(), true);
        }
    }
    spareLetters_.clear();
}

// Position is not reset because updateLayout sets it, and the picture is not because
// rebuildLetters sets or clears it right after this call.
void Label::freshenLetter(Sprite& letter) {
    letter.stopAllActions();
    letter.unscheduleAllCallbacks();
    letter.setVisible(true);
    letter.setOpacity(255);
    letter.setColor(Color3B::WHITE);
    letter.setScale(1);
    letter.setRotation(0);
    letter.setAnchorPoint(Vec2(0.5f, 0.5f));
    letter.setTag(INVALID_TAG);
    letter.setName("");
    if (letter.getLocalZOrder() != 0) {
        letter.setLocalZOrder(0);
    }
}

void Label::updateLayout() {
    measureUnits(false);
    const auto& metrics = metrics_;
    layoutUnits_.assign(units_.size(), TextLayoutUnit());
    for (size_t i = 0; i < units_.size(); ++i) {
        layoutUnits_[i].advance = metrics[i].advance;
        layoutUnits_[i].lineBreak = units_[i] == u'\n';
        layoutUnits_[i].blank = isBlank(units_[i]);
        if (font_ && i > 0) {
            layoutUnits_[i].kerningBefore = font_->getKerning(metrics[i - 1].code, metrics[i].code);
        }
    }
    // A dimension width takes precedence over the maximum line width; with neither set, this is 0.
    const float wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    TextLayout::computeInto(layoutUnits_, wrapWidth, layout_);
    const TextLayout& layout = layout_;

    const float lineHeight = getLineHeight();
    const float textHeight = lineHeight * static_cast<float>(layout.lineCount());
    // If the widest line is 180, a maximum line width of 200 gives a content width of 180, but a
    // dimension width of 200 gives 200.
    const float width = dimensions_.width > 0 ? dimensions_.width : layout.widestLine();
    const float height = dimensions_.height > 0 ? dimensions_.height : textHeight;
    setContentSize(Size(width, height));

    // y grows upwards and lines go down from blockTop. With height 100 and text 40 high, blockTop
    // is 100 for top, 70 for centre and 40 for bottom alignment. Text taller than a set height
    // spills out below, on both sides or above, in that order.
    float blockTop = height;
    if (vAlignment_ == TextVAlignment::CENTER) {
        blockTop = height - (height - textHeight) / 2;
    } else if (vAlignment_ == TextVAlignment::BOTTOM) {
        blockTop = textHeight;
    }
    const float fontLineHeight = font_ ? font_->getLineHeight() : lineHeight;
    for (size_t i = 0; i < letters_.size(); ++i) {
        Sprite* letter = letters_[i].get();
        if (!letter) {
            continue;
        }
        const size_t line = layout.line[i];
        // A line of 120 in a width of 200 leaves 80, so it starts at 40 when centred and at 80
        // when right-aligned.
        const float free = width - layout.lineWidths[line];
        float lineX = 0;
        if (hAlignment_ == TextHAlignment::CENTER) {
            lineX = free / 2;
        } else if (hAlignment_ == TextHAlignment::RIGHT) {
            lineX = free;
        }
        const float lineTop = blockTop - lineHeight * static_cast<float>(line);
        const BitmapFontGlyph* glyph = metrics[i].glyph;
        const float x = lineX + layout.penX[i];
        if (glyph && glyph->rect.size.width > 0 && glyph->rect.size.height > 0) {
            // This is the picture's centre, to suit the 0.5 anchor. With x 10, xOffset 2 and width
            // 8 it lands at 16; with lineTop 50, yOffset 3 and height 20, at 37.
            letter->setPosition(x + glyph->xOffset + glyph->rect.size.width / 2,
                                lineTop - glyph->yOffset - glyph->rect.size.height / 2);
        } else {
            // An empty sprite sits in the middle of its advance and of the font's own line height,
            // even when setLineHeight has changed the spacing.
            letter->setPosition(x + metrics[i].advance / 2, lineTop - fontLineHeight / 2);
        }
    }
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(sanitizedLength(width), sanitizedLength(height));
    updateLayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = sanitizedLength(width);
    updateLayout();
}

void Label::setLineHeight(float height) {
    // Negative values are refused because lineHeight_ below 0 stands for the font's own height. 0
    // is accepted and puts all lines at the same height.
    if (!std::isfinite(height) || height < 0) {
        logWarn("label '%s': line height %g ignored", text_.c_str(), height);
        return;
    }
    lineHeight_ = height;
    updateLayout();
}

float Label::getLineHeight() const {
    if (lineHeight_ >= 0) {
        return lineHeight_;
    }
    return font_ ? font_->getLineHeight() : TTF_LINE_HEIGHT_PER_SIZE * ttfSize_;
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    hAlignment_ = alignment;
    updateLayout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    vAlignment_ = alignment;
    updateLayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlignment_ = h;
    vAlignment_ = v;
    updateLayout();
}

}  // namespace engine
