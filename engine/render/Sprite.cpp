/*
 * Keeps one picture's state (frame, names, texture rectangle, offset, rotation, placeholder flag)
 * and draws it as a single image. The factories build an autoreleased sprite and run one init
 * method, which ends in a setter for a file or a frame. Each setter that changes the picture
 * rewrites the whole state and the content size, so nothing of the former picture lingers;
 * setTextureRect alone changes just a part of it. draw then works from these fields without asking
 * the caches again.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderBackend.h"

namespace engine {
namespace {

// What the init call returns is ignored, so a caller gets a sprite even when its picture is
// missing.
template <typename Init>
Sprite* makeSprite(Init init) {
    auto* sprite = new Sprite();
    init(*sprite);
    sprite->autorelease();
    return sprite;
}

}  // namespace

Sprite* Sprite::create() {
    return makeSprite([](Sprite& sprite) { sprite.init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite& sprite) { sprite.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite& sprite) { sprite.initWithFile(file, rect); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return makeSprite([&](Sprite& sprite) { sprite.initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite& sprite) { sprite.initWithSpriteFrame(frame); });
}

Sprite::Sprite() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithFile(const std::string& file) {
    init();
    setTexture(file);
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    init();
    // Has to come before setTextureRect, since it resets the rectangle and the content size to
    // those of the whole file.
    setTexture(file);
    // A placeholder still takes the rectangle's size, so layouts keep their shape.
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    init();
    setSpriteFrame(frameName);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        // No log line here, because getSpriteFrameByName has already written one; the overload
        // that takes a pointer asks no cache for a null frame and logs for itself.
        becomePlaceholder(frameName, true);
        return;
    }
    applyFrame(frame, frameName);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logWarn("sprite: no sprite frame given; showing a placeholder");
        becomePlaceholder("", true);
        return;
    }
    // The name is searched for by pointer. A frame that is not in the cache gives an empty name,
    // and getImageName then falls back to the texture file.
    applyFrame(frame, SpriteFrameCache::getInstance().getNameOfSpriteFrame(frame));
}

void Sprite::applyFrame(SpriteFrame* frame, const std::string& name) {
    // The sprite holds its own reference, so the frame stays alive after the cache drops or
    // replaces it.
    frame_ = RefPtr<SpriteFrame>(frame);
    // Only the address is stored, here and for the texture name, which relies on interned names
    // outliving the sprite. An absent name is the interned empty string, so the getters can
    // dereference without a null test.
    frameName_ = &internedName(name);
    textureName_ = &internedName(frame->getTexturePath());
    textureRect_ = frame->getRect();
    frameOffset_ = frame->getOffset();
    rotated_ = frame->isRotated();
    placeholder_ = false;
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    frame_ = RefPtr<SpriteFrame>();
    frameName_ = &internedName("");
    if (*textureName_ != file) {
        textureName_ = &internedName(file);  // a reused letter usually keeps its page
    }
    textureRect_ = Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
    frameOffset_ = Vec2();
    rotated_ = false;
    // A file that could not be loaded still yields a texture object, marked as a placeholder,
    // whose size is used like that of a real one.
    placeholder_ = texture->isPlaceholder();
    setContentSize(texture->getContentSize());
}

void Sprite::setTextureRect(const Rect& rect) {
    // The placeholder flag is left as it is, so a placeholder given a new rectangle takes its size
    // but is still drawn with an empty source.
    textureRect_ = rect;
    frameOffset_ = Vec2();
    rotated_ = false;
    setContentSize(rect.size);
}

void Sprite::clearPicture() {
    frame_ = RefPtr<SpriteFrame>();
    frameName_ = &internedName("");
    textureName_ = &internedName("");
    textureRect_ = Rect();
    frameOffset_ = Vec2();
    rotated_ = false;
    placeholder_ = false;
    setContentSize(Size());
}

void Sprite::becomePlaceholder(const std::string& requestedName, bool isFrameName) {
    frame_ = RefPtr<SpriteFrame>();
    // The requested name goes into one slot and the other is emptied, so getImageName returns it
    // whichever kind it was.
    frameName_ = &internedName(isFrameName ? requestedName : std::string_view());
    textureName_ = &internedName(isFrameName ? std::string_view() : requestedName);
    textureRect_ = Rect(0, 0, TextureCache::PLACEHOLDER_SIZE.width, TextureCache::PLACEHOLDER_SIZE.height);
    frameOffset_ = Vec2();
    rotated_ = false;
    placeholder_ = true;
    setContentSize(TextureCache::PLACEHOLDER_SIZE);
}

Rect Sprite::getPictureRect() const {
    const Size& size = getContentSize();
    const Size& picture = textureRect_.size;
    // The offset runs from the centre of the original to the centre of the trimmed picture. An
    // original of 100 x 80 with a 60 x 40 picture and offset (5, -10) gives the origin (20 + 5, 20
    // - 10) = (25, 10). Without trim or offset the origin is (0, 0).
    return Rect((size.width - picture.width) / 2 + frameOffset_.x,
                (size.height - picture.height) / 2 + frameOffset_.y, picture.width, picture.height);
}

void Sprite::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    const std::string& image = getImageName();
    // Leaves out an empty sprite and a rectangle without area, so the backend is called only with
    // a name and a positive size.
    if (image.empty() || textureRect_.size.width <= 0 || textureRect_.size.height <= 0) {
        return;
    }
    backend.drawImage(toWorld, getPictureRect(), image, placeholder_ ? Rect() : textureRect_,
                      getDisplayedColor(), displayedOpacity, rotated_);
}

}  // namespace engine
