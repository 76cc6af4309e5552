/*
 * Ties a node to shared armature data and to the animation that picks the picture to draw.
 * init(name) looks the data up and hands it to the animation; from then on draw() asks the
 * animation for its current picture every time, so a pose change needs no call back into the node.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

Armature* Armature::create() {
    return createAutoreleased<Armature>();
}

Armature* Armature::create(const std::string& name) {
    return createAutoreleased<Armature>(name);
}

// The animation exists from construction on, so getAnimation() is not null even for an armature
// created without a name.
Armature::Armature() : animation_(std::make_unique<ArmatureAnimation>(this)) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Armature::~Armature() {
    // The timer callback points into animation_, so it has to go before the members are destroyed.
    unscheduleAllCallbacks();
}

bool Armature::init() {
    return Node::init();
}

bool Armature::init(const std::string& name) {
    if (!init())
        return false;
    name_ = name;
    data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data_) {
        logError("Armature: no registered armature \"%s\"; an empty one stands in", name.c_str());
    } else {
        setContentSize(data_->size);
    }
    animation_->setData(data_);
    return true;
}

void Armature::onEnter() {
    Node::onEnter();
    // A removal with cleanup stopped the timer; a movement under way goes on when it comes back.
    animation_->armTimer();
}

std::string Armature::getDescriptionText() const {
    // Gives "hero:walk" while "walk" is the current movement of "hero", and plain "hero" before
    // anything has played.
    const std::string& movement = animation_->getCurrentMovementID();
    return movement.empty() ? name_ : name_ + ":" + movement;
}

void Armature::draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) {
    const Size& box = getContentSize();
    // Drawn before the picture so that it lies beneath it.
    if (data_ && data_->hasBackground && box.width > 0 && box.height > 0) {
        backend.drawRect(toWorld, Rect(0, 0, box.width, box.height),
                         tinted(data_->background, getDisplayedColor()), displayedOpacity);
    }
    const std::string& picture = animation_->getCurrentPicture();
    if (picture.empty())
        return;
    Rect source;
    bool rotated = false;
    Size pictureSize;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame(picture)) {
        source = frame->getRect();
        rotated = frame->isRotated();
        pictureSize = frame->getOriginalSize();
    } else {
        pictureSize = TextureCache::getInstance().addImage(picture)->getContentSize();
    }
    Rect area(0, 0, box.width, box.height);
    // The export's picture rectangle wins, then the content box; with neither, the picture's own
    // size is used, so a 64 x 32 picture in an empty box covers 64 x 32.
    if (data_ && data_->pictureRect.size.width > 0) {
        area = data_->pictureRect;
    } else if (box.width <= 0 || box.height <= 0) {
        area.size = pictureSize;
    }
    backend.drawImage(toWorld, area, picture, source, getDisplayedColor(), displayedOpacity, rotated);
}

}  // namespace engine
