#pragma once
// A scrolling panel: the view (this widget's own size) shows part of an inner
// container that holds the content.
//
//  - addChild puts children into the inner container, in its coordinates
//    (vertical content: y = inner height is the top). getChildByName,
//    getChildByTag, removeChild and removeAllChildren work on the content
//    too; findChildByName descends through the container. getChildren()
//    is the real child list (the container).
//  - The container is at least as large as the view. It starts showing its
//    top (or left) edge; resizing the view or the container keeps the
//    distance from the top.
//  - Touches of the content are clipped to the view (clipping is on).
//  - A drag that starts on the view itself (not on a child that claims it)
//    moves the container along the direction, kept inside its range;
//    scrollToTop moves it over engine time. Bounce is a flag only: the
//    container never goes past its ends.

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static ScrollView* create();
    ScrollView();
    bool init() override;

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    // The view size.
    void setContentSize(const Size& size) override;
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Layout* getInnerContainer() const { return inner_; }
    // Kept inside the scrollable range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Moves there over `seconds` of engine time; `attenuated` slows down
    // towards the end, else the speed is even. Zero seconds jumps.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }
    void stopAutoScroll();

    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }

    Node* getChildByName(const std::string& name) const override;
    Node* getChildByTag(int tag) const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    std::string getDescriptionType() const override { return "ScrollView"; }

protected:
    void addChildWith(Node* child, int localZOrder, int tag, const std::string& name) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

private:
    // The lowest container position on each axis (the top or right edge shown).
    Vec2 minimumPosition() const;
    Vec2 clampPosition(const Vec2& position) const;
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    void stepAutoScroll(float dt);

    Layout* inner_ = nullptr;  // a child, retained by the tree
    Direction direction_ = Direction::VERTICAL;
    bool bounceEnabled_ = false;
    bool autoScrolling_ = false;
    bool autoAttenuated_ = false;
    float autoDuration_ = 0;
    float autoElapsed_ = 0;
    Vec2 autoStart_;
    Vec2 autoTarget_;
};

}  // namespace engine::ui
