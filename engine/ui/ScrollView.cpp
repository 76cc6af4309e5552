/*
 * Scrolls by moving an inner Layout under a clipping view, and redirects the child calls to that
 * Layout. Drags, jumps and timed scrolls end in setInnerContainerPosition, which clamps to the
 * range from minimumPosition to 0 on each axis; the two resize methods clamp too, after restoring
 * the distance from the top. At most one timed scroll runs, and a new scroll, a jump or a claimed
 * touch stops it first. Until init has made the container, the overrides fall back to Layout or do
 * nothing.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/events/Touch.h"

namespace engine::ui {

namespace {
const char* const AUTO_SCROLL_KEY = "ui.ScrollView.autoScroll";
}

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>();
}

ScrollView::ScrollView() = default;

bool ScrollView::init() {
    if (!Layout::init())
        return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    // inner_ is set before it is added, so the insertion below names Node::addChildWith; this
    // class's own override would try to add the container to itself.
    inner_ = Layout::create();
    // The container is the one real child; everything else goes into it.
    Node::addChildWith(inner_, 0, INVALID_TAG, "");
    inner_->setContentSize(getContentSize());
    inner_->setPosition(0, minimumPosition().y);
    return true;
}

void ScrollView::setDirection(Direction direction) {
    // Affects drags only; jumps and timed scrolls move along their own axis whatever the
    // direction.
    direction_ = direction;
}

void ScrollView::addChildWith(Node* child, int localZOrder, int tag, const std::string& name) {
    if (!inner_) {
        Layout::addChildWith(child, localZOrder, tag, name);
        return;
    }
    // Through the public entry, so the container's own hooks run.
    inner_->addChild(child, localZOrder, tag);
    if (child && child->getParent() == inner_)
        child->setName(name);
}

Node* ScrollView::getChildByName(const std::string& name) const {
    if (inner_) {
        if (Node* found = inner_->getChildByName(name))
            return found;
    }
    // Falls back to the view's own child list, which is where the container itself can be found.
    return Layout::getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const {
    if (inner_) {
        if (Node* found = inner_->getChildByTag(tag))
            return found;
    }
    return Layout::getChildByTag(tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (inner_ && child && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
        return;
    }
    // The container itself stays: the view is useless without it.
    if (child == inner_)
        return;
    Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (inner_)
        inner_->removeAllChildrenWithCleanup(cleanup);
}

// --- geometry -----------------------------------------------------------

void ScrollView::setContentSize(const Size& size) {
    if (!inner_) {
        Layout::setContentSize(size);
        return;
    }
    const Size& innerSize = inner_->getContentSize();
    // How far the content is scrolled from its top: with a view 100 high, a container 300 high and
    // y = -150, it is -150 + 300 - 100 = 50. It must be read before either size changes.
    float fromTop = inner_->getPositionY() + innerSize.height - getContentSize().height;
    Layout::setContentSize(size);
    Size grown(std::max(innerSize.width, size.width), std::max(innerSize.height, size.height));
    inner_->setContentSize(grown);
    // In the same example, a view grown to 150 gives y = 150 - 300 + 50 = -100, still 50 from the
    // top. Both sizes are already set at this point because clampPosition reads them.
    inner_->setPosition(clampPosition(Vec2(inner_->getPositionX(), size.height - grown.height + fromTop)));
}

void ScrollView::setInnerContainerSize(const Size& size) {
    if (!inner_)
        return;
    const Size& view = getContentSize();
    // The same measure as in setContentSize: a container at its top (view 100, height 300, y =
    // -200) has distance 0, and growing it to 500 moves it to 100 - 500 + 0 = -400, again its top.
    float fromTop = inner_->getPositionY() + inner_->getContentSize().height - view.height;
    Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    inner_->setContentSize(grown);
    inner_->setPosition(clampPosition(Vec2(inner_->getPositionX(), view.height - grown.height + fromTop)));
}

const Size& ScrollView::getInnerContainerSize() const {
    static const Size none;
    return inner_ ? inner_->getContentSize() : none;
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    if (inner_)
        inner_->setPosition(clampPosition(position));
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    static const Vec2 none;
    return inner_ ? inner_->getPosition() : none;
}

Vec2 ScrollView::minimumPosition() const {
    const Size& view = getContentSize();
    const Size& inner = getInnerContainerSize();
    // A view 100 high over a container 300 high gives -200, which lines up the top edges, while y
    // = 0 lines up the bottom ones. The min with 0 keeps the low bound from passing the high one,
    // as std::clamp requires.
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampPosition(const Vec2& position) const {
    Vec2 low = minimumPosition();
    return Vec2(std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f));
}

void ScrollView::jumpToTop() {
    // A scroll still running would overwrite the jump on its next step.
    stopAutoScroll();
    setInnerContainerPosition(Vec2(getInnerContainerPosition().x, minimumPosition().y));
}

void ScrollView::jumpToBottom() {
    stopAutoScroll();
    setInnerContainerPosition(Vec2(getInnerContainerPosition().x, 0));
}

void ScrollView::jumpToLeft() {
    stopAutoScroll();
    setInnerContainerPosition(Vec2(0, getInnerContainerPosition().y));
}

void ScrollView::jumpToRight() {
    stopAutoScroll();
    setInnerContainerPosition(Vec2(minimumPosition().x, getInnerContainerPosition().y));
}

// --- scrolling over time ------------------------------------------------

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    // The current x goes into the target, so the scroll leaves the other axis where it is.
    startAutoScroll(Vec2(getInnerContainerPosition().x, minimumPosition().y), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll(Vec2(getInnerContainerPosition().x, 0), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll(Vec2(0, getInnerContainerPosition().y), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll(Vec2(minimumPosition().x, getInnerContainerPosition().y), seconds, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    stopAutoScroll();
    // Written as a negation so that NaN jumps too, as zero and negative times do.
    if (!(seconds > 0)) {
        setInnerContainerPosition(target);
        return;
    }
    autoScrolling_ = true;
    autoAttenuated_ = attenuated;
    autoDuration_ = seconds;
    autoElapsed_ = 0;
    // Steps are computed from this fixed start, not from the previous position, so rounding does
    // not build up from frame to frame.
    autoStart_ = getInnerContainerPosition();
    autoTarget_ = target;
    schedule([this](float dt) { stepAutoScroll(dt); }, AUTO_SCROLL_KEY, 0);
}

void ScrollView::stepAutoScroll(float dt) {
    autoElapsed_ += dt;
    // Allows for float sums of frame times that fall just short of the duration.
    bool done = autoElapsed_ + 1e-5f >= autoDuration_;
    float t = done ? 1.0f : autoElapsed_ / autoDuration_;
    // Cubic ease-out: at half the time, t = 0.5 becomes 1 - 0.125 = 0.875 of the way, while t = 1
    // stays 1, so the scroll still ends on its target.
    if (autoAttenuated_)
        t = 1 - (1 - t) * (1 - t) * (1 - t);
    setInnerContainerPosition(autoStart_ + (autoTarget_ - autoStart_) * t);
    if (done)
        stopAutoScroll();
}

void ScrollView::stopAutoScroll() {
    if (!autoScrolling_)
        return;
    autoScrolling_ = false;
    unschedule(AUTO_SCROLL_KEY);
}

// --- dragging -----------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event))
        return false;
    // Comes after the base has claimed the touch, so a touch it refuses leaves a timed scroll
    // running.
    stopAutoScroll();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    // A view disabled in mid-drag stops following the finger.
    if (!isEnabled() || !inner_)
        return;
    // The drag in the view's own space, so a scaled or turned view scrolls along its axes.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    bool alongX = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    bool alongY = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    Vec2 position = getInnerContainerPosition();
    if (alongX)
        position.x += delta.x;
    if (alongY)
        position.y += delta.y;
    // Clamped on each move, so overshoot is not remembered: from y = -5 a move of +20 stops at 0,
    // and a following move of -3 gives -3 at once.
    setInnerContainerPosition(position);
}

}  // namespace engine::ui
