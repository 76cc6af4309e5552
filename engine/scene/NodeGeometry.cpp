/*
 * Holds the node's geometry and colour setters and derives transforms and displayed colours from
 * them. Setters that affect the transform only mark it stale, and getNodeToParentTransform
 * rebuilds it at the next request. World transforms and, outside drawing, displayed colours are
 * not kept: each call climbs the parents, so a change in an ancestor needs no notice to its
 * descendants.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

void Node::setPosition(const Vec2& position) {
    position_ = position;
    toParentStale_ = true;
}
void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    toParentStale_ = true;
}
// The size counts for the transform because the anchor is a fraction of it.
void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    toParentStale_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
    toParentStale_ = true;
}
void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    toParentStale_ = true;
}
void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    toParentStale_ = true;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
    toParentStale_ = true;
}
void Node::setVisible(bool visible) {
    visible_ = visible;
}
void Node::setColor(const Color3B& color) {
    color_ = color;
}
void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
}

// The climb ends at the first parent that does not cascade, or at a node being drawn, whose value
// is ready. Own 200 under a parent shown at 100 gives 20000 / 255 = 78.
uint8_t Node::getDisplayedOpacity() const {
    if (drawing_)
        return drawnOpacity_;
    if (!parent_ || !parent_->cascadeOpacity_)
        return opacity_;
    unsigned parentShown = parent_->getDisplayedOpacity();
    return static_cast<uint8_t>(opacity_ * parentShown / 255);
}

Color3B Node::getDisplayedColor() const {
    if (drawing_)
        return drawnColor_;
    if (!parent_ || !parent_->cascadeColor_)
        return color_;
    Color3B parentShown = parent_->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(color_.r * parentShown.r / 255),
                   static_cast<uint8_t>(color_.g * parentShown.g / 255),
                   static_cast<uint8_t>(color_.b * parentShown.b / 255));
}

AffineTransform Node::getNodeToParentTransform() const {
    if (toParentStale_) {
        toParent_ = computeNodeToParentTransform();
        toParentStale_ = false;
    }
    return toParent_;
}

AffineTransform Node::computeNodeToParentTransform() const {
    AffineTransform t;
    float cosine = 1;
    float sine = 0;
    // Without rotation the exact 1 and 0 are kept and the trigonometry is skipped.
    if (rotation_ != 0) {
        double radians = rotation_ * std::numbers::pi / 180.0;
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
    // Clockwise rotation in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    float anchorX = anchorPoint_.x * contentSize_.width;
    float anchorY = anchorPoint_.y * contentSize_.height;
    // Places the anchor exactly on the position. With position (100, 50), anchor (0.5, 0.5), size
    // 40 x 20 and scale 2, the anchor is at (20, 10) and the translation is (60, 30), so that
    // point lands on (100, 50).
    t.tx = position_.x - (t.a * anchorX + t.c * anchorY);
    t.ty = position_.y - (t.b * anchorX + t.d * anchorY);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        // Each ancestor goes on the left, so the node's own transform is applied first and the
        // root's last.
        t = ancestor->getNodeToParentTransform().concat(t);
    }
    return t;
}

// Built and inverted anew at each call. A scale of 0 on the node or an ancestor leaves a matrix
// with no inverse.
AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().boundsOf(getContentSize());
}

}  // namespace engine
