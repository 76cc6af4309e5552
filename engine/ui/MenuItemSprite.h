#pragma once
// A menu item shown by sprites (or any nodes): the normal image, and the
// selected image while its menu holds a touch on it. A missing selected image
// leaves the normal one showing; the same node may serve as both.
//
// The images become the item's children at (0, 0) with anchor (0, 0); the
// item's size is the normal image's.

#include "engine/ui/MenuItem.h"

namespace engine::ui {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Callback callback = nullptr);
    bool init(Node* normalImage, Node* selectedImage, Callback callback);
    using MenuItem::init;

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }

    std::string getDescriptionType() const override { return "MenuItemSprite"; }

protected:
    void onStateChanged() override;

private:
    // Takes `image` in place of `slot`'s node, leaving a node the other slot still shows.
    void replaceImage(Node*& slot, Node* other, Node* image);
    void showImages();

    Node* normal_ = nullptr;    // a child, or null
    Node* selected_ = nullptr;  // a child, or null
};

}  // namespace engine::ui
