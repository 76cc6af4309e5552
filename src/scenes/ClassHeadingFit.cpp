#include "scenes/ClassHeadingFit.h"

#include <algorithm>
#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Utf16.h"
#include "engine/scene/Node.h"

namespace {

// Between the end of the left text and its icon.
constexpr float COUNT_ICON_GAP = 3;
// Between the left half (text and icon) and the right text, at full size.
constexpr float HALVES_GAP = 10;
// Where the rate's icon stands, left of the right text's end, when the text
// leaves no blanks before a unit word to hold it.
constexpr float RATE_ICON_OFFSET = 67;

float shownWidth(const engine::Node& node) {
    return node.getContentSize().width * node.getScaleX();
}

// The x of a glyph's edge in the label's parent.
float inParent(const engine::Label& label, float x) {
    const float width = label.getContentSize().width;
    return label.getPositionX() + (x - width * label.getAnchorPoint().x) * label.getScaleX();
}

// The icon's left edge centred in the last run of blanks that has text on
// both sides ("1,234.5    /sec"), or the fixed offset without one.
float rateIconX(const engine::Label& right, float iconWidth) {
    const std::u16string units = engine::utf8ToUtf16(right.getString());
    const size_t tail = units.find_last_of(u' ');
    const size_t head = tail == std::u16string::npos ? tail : units.find_last_not_of(u' ', tail);
    if (tail == std::u16string::npos || tail + 1 >= units.size() || head == std::u16string::npos) {
        return right.getPositionX() - RATE_ICON_OFFSET;
    }
    float figureEnd = 0;
    float unitStart = right.getContentSize().width;
    bool seenFigure = false;
    for (size_t i = 0; i < units.size(); ++i) {
        const engine::Sprite* glyph = right.getLetter(static_cast<int>(i));
        if (glyph == nullptr || glyph->getContentSize().width <= 0) {
            continue;
        }
        const engine::Rect box = glyph->getBoundingBox();
        if (i <= head) {
            figureEnd = std::max(figureEnd, box.getMaxX());
            seenFigure = true;
        } else if (i > tail) {
            unitStart = std::min(unitStart, box.getMinX());
        }
    }
    if (!seenFigure) {
        return right.getPositionX() - RATE_ICON_OFFSET;
    }
    const float middle = (inParent(right, figureEnd) + inParent(right, unitStart)) / 2;
    return middle - iconWidth / 2;
}

}  // namespace

void fitClassHeading(const ClassHeading& heading, float scale) {
    const float room = heading.right->getPositionX() - heading.left->getPositionX();
    const float texts =
        (heading.left->getContentSize().width + heading.right->getContentSize().width) * scale;
    const float icon = heading.countIcon->getContentSize().width;
    const float needed = texts + COUNT_ICON_GAP + icon + HALVES_GAP;
    const float shrink = needed > room && needed > 0 ? room / needed : 1;

    heading.left->setScale(scale * shrink);
    heading.right->setScale(scale * shrink);
    heading.countIcon->setScale(shrink);
    heading.rateIcon->setScale(shrink);
    heading.countIcon->setPositionX(heading.left->getPositionX() + shownWidth(*heading.left) +
                                    COUNT_ICON_GAP);
    heading.rateIcon->setPositionX(rateIconX(*heading.right, shownWidth(*heading.rateIcon)));
}
