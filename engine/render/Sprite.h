#pragma once
// A node showing one picture: a whole file, part of one, or a sprite frame.
//
// A missing frame or picture never gives null: the sprite becomes a
// placeholder of TextureCache::PLACEHOLDER_SIZE (one log line, from the cache
// that missed), keeps the requested name for dumps and draws it under that
// name. Sprites cascade opacity and colour and are anchored at their centre.

#include <string>

#include "engine/base/InternedName.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: no picture, size (0, 0), draws nothing.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    // `rect` in the picture's pixels, y down from its top.
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    Sprite();
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the frame and takes its original size as content size; a missing
    // name turns the sprite into a placeholder.
    void setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    // Null for a sprite of a file (or a placeholder).
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // Shows the whole picture file; its size becomes the content size.
    void setTexture(const std::string& file);
    // Shows part of the current picture; content size = the rectangle's size.
    void setTextureRect(const Rect& rect);
    // No picture at all, as a sprite made by create() without one.
    void clearPicture();
    const Rect& getTextureRect() const { return textureRect_; }
    bool isTextureRectRotated() const { return rotated_; }

    // The frame name shown (empty for a file sprite).
    const std::string& getSpriteFrameName() const { return *frameName_; }
    // The picture file shown (the frame's texture for a frame sprite).
    const std::string& getTextureName() const { return *textureName_; }
    bool isPlaceholder() const { return placeholder_; }

    // Where the picture lands in the sprite's own space: a trimmed frame sits
    // inside its original size, moved by the frame's offset.
    Rect getPictureRect() const;
    // The name a renderer is given: the frame name, else the file.
    const std::string& getImageName() const { return frameName_->empty() ? *textureName_ : *frameName_; }

    std::string getDescriptionType() const override { return "Sprite"; }
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

private:
    void applyFrame(SpriteFrame* frame, const std::string& name);
    void becomePlaceholder(const std::string& requestedName, bool isFrameName);

    RefPtr<SpriteFrame> frame_;
    // Kept names (see InternedName.h): letters and bubbles copy no names.
    const std::string* frameName_ = &internedName("");
    const std::string* textureName_ = &internedName("");
    Rect textureRect_;
    Vec2 frameOffset_;
    bool rotated_ = false;
    bool placeholder_ = false;
};

}  // namespace engine
