#pragma once
// One entry of a Menu: a node with a press callback, an enabled flag and the
// selected state its menu sets while a touch is held on it. Items answer
// touches only inside a Menu (they have no listener of their own).
//
// Items cascade opacity and colour, like the widgets.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine::ui {

class MenuItem : public Node {
public:
    // The sender is the item itself.
    using Callback = std::function<void(Ref* sender)>;

    MenuItem();
    bool init() override;

    // Replaces the previous callback; an empty function removes it.
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the callback when the item is enabled.
    virtual void activate();

    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The world point lies inside the transformed content rectangle.
    bool hitTest(const Vec2& worldPoint) const;

    std::string getDescriptionType() const override { return "MenuItem"; }

protected:
    // Called when the look may change: selected or enabled switched.
    virtual void onStateChanged() {}

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine::ui
