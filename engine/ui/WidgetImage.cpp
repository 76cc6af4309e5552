/*
 * Resolves a picture name into the size, source rectangle and turned flag that the draw calls
 * later hand to the render backend. Loading starts by clearing, so nothing of the previous picture
 * survives into the next one. Drawing reads only what loading stored, and passes the backend the
 * name rather than a texture. While the name is empty, drawing does nothing.
 */
#include "engine/ui/WidgetImage.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderBackend.h"

namespace engine::ui {

void WidgetImage::load(const std::string& name, Widget::TextureResType type) {
    clear();
    if (name.empty())
        return;
    // clear() repoints name_ without touching the text it pointed at, so load(getName(), ...)
    // still reads the old name here.
    name_ = &internedName(name);
    type_ = type;
    if (type == Widget::TextureResType::PLIST) {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
            size_ = frame->getOriginalSize();
            sourceRect_ = frame->getRect();
            rotated_ = frame->isRotated();
        } else {
            size_ = TextureCache::PLACEHOLDER_SIZE;
        }
        return;
    }
    Texture2D* texture = TextureCache::getInstance().addImage(name);
    size_ = texture->getContentSize();
}

void WidgetImage::clear() {
    name_ = &internedName("");
    type_ = Widget::TextureResType::LOCAL;
    size_ = Size();
    sourceRect_ = Rect();
    rotated_ = false;
}

void WidgetImage::draw(RenderBackend& backend, const AffineTransform& toWorld, const Rect& area,
                       const Color3B& color, uint8_t opacity) const {
    if (empty() || area.size.width <= 0 || area.size.height <= 0)
        return;
    backend.drawImage(toWorld, area, *name_, sourceRect_, color, opacity, rotated_);
}

void WidgetImage::drawHorizontalPart(RenderBackend& backend, const AffineTransform& toWorld, const Rect& area,
                                     float fraction, bool fromRight, const Color3B& color,
                                     uint8_t opacity) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (empty() || fraction <= 0 || area.size.width <= 0 || area.size.height <= 0)
        return;
    Rect part = area;
    part.size.width = area.size.width * fraction;
    // With an area at x 10, 200 wide, and a fraction of 0.25, the part is 50 wide and starts at
    // 160 instead of 10.
    if (fromRight)
        part.origin.x = area.getMaxX() - part.size.width;
    // The cut follows the picture's own width: the whole-file rectangle when
    // no source rectangle is set, else the frame's (its stored height runs
    // along the picture's width when the frame is turned in its sheet).
    Rect source = sourceRect_;
    if (source.size.width <= 0 || source.size.height <= 0)
        source = Rect(0, 0, size_.width, size_.height);
    if (rotated_) {
        float kept = source.size.height * fraction;
        // In a turned frame the picture's left edge lies at the high-y end. With a stored height
        // of 80 and a fraction of 0.25, 20 is kept: a left part starts 60 further along y, a right
        // part at the origin.
        if (!fromRight)
            source.origin.y += source.size.height - kept;
        source.size.height = kept;
    } else {
        float kept = source.size.width * fraction;
        if (fromRight)
            source.origin.x += source.size.width - kept;
        source.size.width = kept;
    }
    backend.drawImage(toWorld, part, *name_, source, color, opacity, rotated_);
}

}  // namespace engine::ui
