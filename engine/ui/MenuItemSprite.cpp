/*
 * Swaps two image nodes in and out as children of a menu item and picks which one is visible. Both
 * setters go through replaceImage, which keeps the child list in step with the two slots, and then
 * showImages, which the state-change hook also calls.
 */
#include "engine/ui/MenuItemSprite.h"

namespace engine::ui {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Callback callback) {
    return createAutoreleased<MenuItemSprite>(normalImage, selectedImage, std::move(callback));
}

bool MenuItemSprite::init(Node* normalImage, Node* selectedImage, Callback callback) {
    if (!MenuItem::init())
        return false;
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setCallback(std::move(callback));
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, selected_, image);
    // Runs even when replaceImage returned early, so passing the same node again picks up its new
    // size.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
    showImages();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, normal_, image);
    showImages();
}

void MenuItemSprite::replaceImage(Node*& slot, Node* other, Node* image) {
    if (slot == image)
        return;
    if (slot && slot != other)
        removeChild(slot, true);
    slot = image;
    // A node held by the other slot is a child already and is not added twice.
    if (image && image != other) {
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image);
    }
}

void MenuItemSprite::onStateChanged() {
    showImages();
}

void MenuItemSprite::showImages() {
    const bool showSelected = isSelected() && selected_ != nullptr;
    // A node in both slots has to stay visible in either state.
    if (normal_)
        normal_->setVisible(!showSelected || normal_ == selected_);
    if (selected_ && selected_ != normal_)
        selected_->setVisible(showSelected);
}

}  // namespace engine::ui
