#pragma once
// The element of the scene tree: geometry, colour, children, life-cycle hooks,
// actions and keyed timers.
//
// Ownership: a parent retains its children; `create` functions return
// autoreleased objects.
//
// Children are kept in draw order: ascending local z, ties in order of
// arrival (a child whose z is changed with setLocalZOrder arrives anew among
// its z-peers). Negative z is allowed and draws before the parent itself.
// Lookups by tag or name return the first match in that order, which for
// equal z is the oldest child.
//
// Life cycle (the order subclasses see when they call the base first):
// onEnter marks this node running and then enters the children;
// onEnterTransitionDidFinish, onExitTransitionDidStart and onExit cascade the
// same way (this node first, children after). A child added to a running
// parent enters at once, and also gets onEnterTransitionDidFinish when the
// parent's transition has already finished. cleanup stops actions, timers and
// the node's scene-graph touch listeners for the whole subtree.
//
// Actions and timers of a node advance only while it is running and not
// paused with pause(). A node being destroyed drops its actions, timers and
// scene-graph listeners itself, so nothing keeps a dangling pointer to it.
//
// Opacity and colour: displayed = own x parent's displayed (when the parent
// cascades). Asked outside drawing it is computed up the tree, so it is always
// current; the draw walk works it out top down, once per node and frame, from
// the parent's value found in the same walk. Plain nodes do not cascade by
// default; subclasses may switch it on in their constructor.
//
// Transform to parent: translate(position) * rotate(clockwise degrees) *
// scale * translate(-anchor x contentSize). Changing the anchor therefore
// moves the content around a fixed position. It is kept and worked out again
// only after one of those changes; transforms to the world are always the
// product of the current ones up the tree.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;
class RenderBackend;
class Scene;

// Children of a node.
using NodeList = std::vector<Node*>;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // Repeat count of a timer that never ends.
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();
    using TimerCallback = std::function<void(float)>;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // --- children ---------------------------------------------------------
    // These overloads all end in addChildWith, the one place subclasses hook.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);

    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    // Depth-first, pre-order search of all descendants; first match or null.
    virtual Node* findChildByName(const std::string& name) const;
    virtual const NodeList& getChildren() const { return children_; }
    size_t getChildrenCount() const { return getChildren().size(); }
    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    // Removal of a node that is not a child, or of a missing tag or name, is a no-op.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Safe from inside this node's own action callback or timer: the node
    // stays alive until that callback has returned.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);

    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- geometry ---------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (nodes scaled unevenly should be asked per axis).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, positive turns clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // --- colour and opacity -----------------------------------------------
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;
    virtual void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- transforms -------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The content rectangle (0, 0, width, height) as seen in the parent's
    // space: the axis-aligned box around its transformed corners.
    Rect getBoundingBox() const;

    // --- life cycle -------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and scene-graph listeners of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions ----------------------------------------------------------
    // Starts the action at once (From-current actions read their start value
    // now) and returns it; it advances while this node is running.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    // The first running action of that tag, or null.
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers -----------------------------------------------------------
    // First call after `delay` when it is > 0, else after `interval`; then
    // every `interval`. `repeat` counts the calls after the first one, so
    // repeat 0 calls once. Scheduling a key that is already scheduled keeps
    // the timer and its accumulated time and only sets the interval. The
    // callback gets the time since its previous call (see Scheduler.h).
    void schedule(TimerCallback callback, std::string_view key, float interval,
                  unsigned repeat = REPEAT_FOREVER, float delay = 0);
    void scheduleOnce(TimerCallback callback, float delay, std::string_view key);
    // Also safe from inside that timer's own callback.
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();

    // Holds (pause) or releases (resume) this node's actions and timers.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // --- description hooks for node dumps ---------------------------------
    virtual std::string getDescriptionType() const { return "Node"; }
    virtual std::string getDescriptionText() const { return {}; }

    // --- drawing ----------------------------------------------------------
    // Walks visible nodes in draw order: children with negative z, this
    // node's draw, then the other children.
    virtual void visit(RenderBackend& backend, const AffineTransform& parentToWorld);
    // Emits this node's own quads; plain nodes draw nothing.
    virtual void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity);

protected:
    // The single point where a child joins: subclasses that redirect children
    // (a scroll view's inner container) override this one function.
    virtual void addChildWith(Node* child, int localZOrder, int tag, const std::string& name);
    // Keeps the scheduler and action manager in step with running/paused.
    void updatePausedState();
    bool isTransitionFinished() const { return transitionFinished_; }

private:
    AffineTransform computeNodeToParentTransform() const;
    // Displayed colour and opacity for this frame's walk: from the parent's
    // worked-out values when the parent is being drawn, else up the tree.
    void workOutDrawnColors();
    void insertChildInDrawOrder(Node* child);
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    NodeList children_;  // retained, in draw order
    int localZOrder_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;

    Color3B color_;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    // Kept transform to the parent; stale once a geometry setter ran.
    mutable AffineTransform toParent_;
    mutable bool toParentStale_ = true;

    // Displayed colour and opacity worked out by the draw walk; valid while
    // `drawing_` (between the start and the end of this node's visit).
    Color3B drawnColor_;
    uint8_t drawnOpacity_ = 255;
    bool drawing_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
};

}  // namespace engine
