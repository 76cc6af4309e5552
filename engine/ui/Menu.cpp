/*
 * Follows one touch at a time: its begin claims it, moves change the selection, its end activates
 * an item and a cancel only clears. While tracking_ is set a second touch is refused. Selection
 * changes go through select, so the old item is unselected before the new one is selected.
 */
#include "engine/ui/Menu.h"

#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"

namespace engine::ui {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithItems({item});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(items);
}

Menu::Menu() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Menu::~Menu() {
    touchListener_.release();
}

bool Menu::init() {
    return init({});
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Node::init())
        return false;
    setContentSize(Director::getInstance()->getWinSize());
    for (MenuItem* item : items) {
        if (item)
            addChild(item);
    }
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    touchListener_
        .registerFor<&Menu::onTouchBegan, &Menu::onTouchMoved, &Menu::onTouchEnded, &Menu::onTouchCancelled>(
            this, true);
}

void Menu::onExit() {
    // Listening stops before the state is cleared. The end of a held touch will not arrive after
    // this, and tracking_ left true would refuse every touch after the next onEnter.
    touchListener_.unregister();
    select(nullptr);
    tracking_ = false;
    Node::onExit();
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Children are kept in draw order: the last one drawn is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(worldPoint) &&
            isInsideClippingAncestors(item, worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within one item stop here, so it is not notified again.
    if (selectedItem_.get() == item)
        return;
    if (selectedItem_)
        selectedItem_->unselected();
    selectedItem_ = item;
    if (item)
        item->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (tracking_ || !enabled_ || !isRunning() || !isShownWithAncestors(this))
        return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item)
        return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    select(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    tracking_ = false;
    // The release acts on the item under the finger, even when a move never came.
    RefPtr<MenuItem> item(itemAt(touch->getLocation()));
    // Unselects before activating, so the callback finds the item unselected and the menu idle.
    // The local reference keeps the item alive once select drops the menu's own.
    select(nullptr);
    if (item)
        item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    tracking_ = false;
    select(nullptr);
}

}  // namespace engine::ui
