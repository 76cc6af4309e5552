/*
 * Keeps the scene tree together: children join through addChildWith and leave through detachChild,
 * which pair one retain with one release and run the enter or exit hooks on running nodes. The
 * flags running_ and paused_ feed updatePausedState, which tells the shared Scheduler and
 * ActionManager whether to hold this node. Hooks may change the tree, so flags are set before
 * children are walked. Drawing is a separate walk in which visit hands transforms and colours down
 * from parent to child.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    // Ends the hold on this address last, since a later node may be allocated at the same one.
    director->getScheduler()->setTargetPaused(this, false);
    director->getActionManager()->setTargetPaused(this, false);
    NodeList children;
    // The list is emptied before any release, so code run by a dying child finds no children here.
    // parent_ is cleared because a child with other owners lives on.
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() {
    return true;
}

void Node::addChild(Node* child) {
    if (!child) {
        logError("Node::addChild: null child");
        return;
    }
    addChildWith(child, child->localZOrder_, child->tag_, child->name_);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        logError("Node::addChild: null child");
        return;
    }
    addChildWith(child, localZOrder, child->tag_, child->name_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        logError("Node::addChild: null child");
        return;
    }
    addChildWith(child, localZOrder, tag, child->name_);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        logError("Node::addChild: null child");
        return;
    }
    addChildWith(child, localZOrder, child->tag_, name);
}

void Node::addChildWith(Node* child, int localZOrder, int tag, const std::string& name) {
    if (!child) {
        logError("Node::addChild: null child");
        return;
    }
    if (child->parent_) {
        logError("Node::addChild: the child already has a parent; not added");
        return;
    }
    if (child == this) {
        logError("Node::addChild: a node cannot be its own child");
        return;
    }
    // This retain is the parent's ownership, given back in detachChild or the destructor. The z
    // must be stored before the insertion, which sorts by it.
    child->retain();
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->name_ = name;
    child->parent_ = this;
    insertChildInDrawOrder(child);
    if (running_) {
        child->onEnter();
        // onEnter may have taken the child out or stopped this node, so both are tested before the
        // second hook.
        if (transitionFinished_ && child->parent_ == this && running_) {
            child->onEnterTransitionDidFinish();
        }
    }
}

// Binary search for the first sibling with a greater z, which needs children_ sorted already: a
// new 0 among -1, 0, 0, 2 goes in at index 3.
void Node::insertChildInDrawOrder(Node* child) {
    auto position = std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                                     [](int z, const Node* other) { return z < other->localZOrder_; });
    children_.insert(position, child);
}

void Node::setLocalZOrder(int localZOrder) {
    localZOrder_ = localZOrder;
    if (!parent_)
        return;
    // Searches by pointer, since the new z no longer matches the old place. The parent's reference
    // moves with the entry, so there is no retain or release; even an unchanged z sends the node
    // behind its peers.
    auto& siblings = parent_->children_;
    auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found == siblings.end())
        return;
    siblings.erase(found);
    parent_->insertChildInDrawOrder(this);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

// Tests a child, then its whole subtree, before the next sibling, so a deep match under the first
// child beats a direct child further on.
Node* Node::findChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name)
            return child;
        if (Node* found = child->findChildByName(name))
            return found;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_)
        root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Held until the end so that hooks run on a live node even when this
    // parent was its only owner.
    RefPtr<Node> keep(child);
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the node keeps its actions and timers: onExit has put them on hold, and a
    // later onEnter lets them go on unless the node is paused.
    if (cleanup)
        child->cleanup();
    // A hook may already have taken the child out.
    auto found = std::find(children_.begin(), children_.end(), child);
    // Whoever took it out has also released the parent's reference, so another release here would
    // be one too many.
    if (found == children_.end())
        return;
    children_.erase(found);
    child->parent_ = nullptr;
    child->release();
}

// Goes through the child's own parent, which may be another node when a subclass overrides the
// lookup.
void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        child->removeFromParentAndCleanup(cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name))
        child->removeFromParentAndCleanup(cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    NodeList children = children_;
    for (Node* child : children) {
        if (child->parent_ == this)
            detachChild(child, cleanup);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

// --- life cycle ---------------------------------------------------------

namespace {
// Children may be added or removed by the hooks being run, so walk a retained copy.
template <typename Hook>
void forEachChild(const NodeList& children, const Node* parent, Hook hook) {
    std::vector<RefPtr<Node>> snapshot(children.begin(), children.end());
    for (auto& child : snapshot) {
        if (child->getParent() == parent)
            hook(child.get());
    }
}
}  // namespace

void Node::onEnter() {
    // Set before the walk, so a child that a hook adds enters through addChildWith; the isRunning
    // test spares a child that has entered already.
    running_ = true;
    updatePausedState();
    forEachChild(children_, this, [](Node* child) {
        if (!child->isRunning())
            child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild(children_, this, [](Node* child) {
        if (child->isRunning())
            child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    transitionFinished_ = false;
    forEachChild(children_, this, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so a child added by a hook during the exit does not enter.
    running_ = false;
    transitionFinished_ = false;
    updatePausedState();
    forEachChild(children_, this, [](Node* child) {
        if (child->isRunning())
            child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    forEachChild(children_, this, [](Node* child) { child->cleanup(); });
}

void Node::updatePausedState() {
    // Concerns this node alone: pause() does not reach the children, and a paused node is still
    // drawn.
    bool held = !running_ || paused_;
    Director* director = Director::getInstance();
    director->getScheduler()->setTargetPaused(this, held);
    director->getActionManager()->setTargetPaused(this, held);
}

void Node::pause() {
    paused_ = true;
    updatePausedState();
}

void Node::resume() {
    paused_ = false;
    updatePausedState();
}

// --- drawing ------------------------------------------------------------

void Node::workOutDrawnColors() {
    if (parent_ && parent_->drawing_) {
        // The division rounds down: opacity 128 under a parent drawn at 128 gives 16384 / 255 =
        // 64.
        drawnOpacity_ = parent_->cascadeOpacity_
                            ? static_cast<uint8_t>(unsigned(opacity_) * parent_->drawnOpacity_ / 255)
                            : opacity_;
        if (parent_->cascadeColor_) {
            const Color3B& shown = parent_->drawnColor_;
            drawnColor_ = Color3B(static_cast<uint8_t>(color_.r * shown.r / 255),
                                  static_cast<uint8_t>(color_.g * shown.g / 255),
                                  static_cast<uint8_t>(color_.b * shown.b / 255));
        } else {
            drawnColor_ = color_;
        }
        return;
    }
    // The walk starts here (or someone other than the parent draws this node).
    drawnOpacity_ = getDisplayedOpacity();
    drawnColor_ = getDisplayedColor();
}

void Node::visit(RenderBackend& backend, const AffineTransform& parentToWorld) {
    if (!visible_)
        return;
    workOutDrawnColors();
    // Set only after the colours are worked out: while it is true, getDisplayedOpacity and
    // getDisplayedColor return the drawn values, which would still be those of an earlier walk.
    drawing_ = true;
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    const auto& children = getChildren();
    size_t i = 0;
    // The sorted list lets this stop at the first z that is not negative: with -2, -1, 0, 3 two
    // children draw before this node and two after.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) {
        children[i]->visit(backend, toWorld);
    }
    draw(backend, toWorld, drawnOpacity_);
    for (; i < children.size(); ++i) {
        children[i]->visit(backend, toWorld);
    }
    drawing_ = false;
}

void Node::draw(RenderBackend&, const AffineTransform&, uint8_t) {}

}  // namespace engine
