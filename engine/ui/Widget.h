#pragma once
// The base of every UI widget: a node with a touch handler and the flags the
// screens switch (enabled, bright, touch-enabled, focused).
//
// Touches: a touch-enabled widget has one scene-graph touch listener,
// registered while the widget is running. It claims a touch that begins
// when
//  - the widget is touch-enabled and enabled,
//  - it and every ancestor (widget or not) are visible (opacity does not
//    matter: an opacity-0 button is still a button),
//  - the point lies inside the view rectangle of every clipping ancestor
//    (a Layout with clipping on, e.g. a ScrollView),
//  - and the point lies inside its transformed content rectangle.
// The topmost claimant (last drawn) takes the touch and, with swallowing on
// (the default), keeps it from the widgets below. MOVED goes to the claimant
// wherever the finger goes; the release gives ENDED when the point is still
// inside (and the widget still enabled), else CANCELED. A touch the engine
// cancels (a scene transition) gives CANCELED. A disabled widget claims
// nothing.
//
// Widgets cascade opacity and colour by default; explicit calls win.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Node.h"
#include "engine/ui/OwnedTouchListener.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace engine::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where a picture comes from: a file under the assets, or a sprite frame.
    enum class TextureResType { LOCAL, PLIST };
    using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static Widget* create();
    Widget();
    ~Widget() override;
    bool init() override;

    // Replaces the previous handler; an empty function removes it.
    void addTouchEventListener(TouchEventCallback callback);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setFocused(bool focused) { focused_ = focused; }
    bool isFocused() const { return focused_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // True while a claimed touch is held down inside the widget.
    bool isHighlighted() const { return highlighted_; }

    // World coordinates of the current (or last) touch.
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // The world point lies inside the transformed content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // The world point lies inside the rectangle of every clipping ancestor.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    void onEnter() override;
    void onExit() override;
    std::string getDescriptionType() const override { return "Widget"; }

protected:
    // Listener hooks; subclasses that override them call the base.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Called when the look may change: pressed, enabled or bright switched.
    virtual void onPressStateChanged() {}
    void setHighlighted(bool highlighted);
    void notifyTouchEvent(TouchEventType type);

private:
    void registerTouchListener();
    void unregisterTouchListener();

    TouchEventCallback touchEventCallback_;
    OwnedTouchListener touchListener_;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
    bool enabled_ = true;
    bool bright_ = true;
    bool touchEnabled_ = false;
    bool focused_ = false;
    bool swallowTouches_ = true;
    bool highlighted_ = false;
};

}  // namespace engine::ui
