#pragma once
// Menu items answering touches as one touch target.
//
// The menu has one scene-graph touch listener, registered while it runs, so
// it takes its turn among the widgets by draw order like any of them, and it
// swallows what it claims. It claims a touch that begins on an enabled item
// (its transformed content rectangle, inside every clipping ancestor) while
// the menu is enabled and it and every ancestor are visible; of overlapping
// items the one drawn last wins.
// A touch elsewhere is left to the targets below. While the touch is held,
// the item under it shows selected: moving off unselects it, moving onto
// another enabled item selects that one. The release activates the item
// under it (its press callback); a cancelled touch only unselects.
//
// A new menu covers the window: content size the window size, at (0, 0)
// with anchor (0, 0). Children that are not menu items are drawn but never
// take touches.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/OwnedTouchListener.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace engine::ui {

class MenuItem;

class Menu : public Node {
public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    Menu();
    ~Menu() override;
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item a held touch selects now, or null.
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    void onEnter() override;
    void onExit() override;
    std::string getDescriptionType() const override { return "Menu"; }

private:
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);
    // The topmost enabled, visible item under the world point, or null.
    MenuItem* itemAt(const Vec2& worldPoint) const;
    void select(MenuItem* item);

    OwnedTouchListener touchListener_;
    RefPtr<MenuItem> selectedItem_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine::ui
