/*
 * Keeps the registered listeners and leads each touch from its beginning to its end.
 * dispatchTouchBegan asks the listeners in a freshly sorted order and stores those that claim the
 * touch under its id; deliver takes later events to these claimants and drops the entry when the
 * touch ends or is cancelled. Callbacks may change listeners or dispatch touches themselves, so
 * the lists being walked hold their own references and registration is checked again before each
 * call.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) {
        logError("EventDispatcher: null listener not added");
        return;
    }
    // The node, priority and order are stored in the listener itself, so it can hold only one
    // registration at a time.
    if (listener->registered_) {
        logWarn("EventDispatcher: the listener is already registered; not added again");
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    // The number only grows, so a listener that is removed and added again goes behind others of
    // equal priority.
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        logError("EventDispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    if (listener->registered_) {
        logWarn("EventDispatcher: the listener is already registered; not added again");
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::unregister(size_t index) {
    EventListener* listener = listeners_[index];
    listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(index));
    listener->registered_ = false;
    listener->node_ = nullptr;
    // Released last, since this may destroy the listener; by then it is out of the list and its
    // fields are reset.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Compared by address only: a pointer that was never registered is never touched.
    auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found == listeners_.end())
        return;
    unregister(static_cast<size_t>(found - listeners_.begin()));
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node)
        return;
    // Going backwards, an erase does not shift the entries still to be visited. The extra bounds
    // check covers a list that shrank further during a release.
    for (size_t i = listeners_.size(); i-- > 0;) {
        if (i < listeners_.size() && listeners_[i]->node_ == node)
            unregister(i);
    }
    if (recursive) {
        for (Node* child : node->getChildren())
            removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!listeners_.empty())
        unregister(listeners_.size() - 1);
    // Touches in progress are forgotten here without a cancelled event.
    activeTouches_.clear();
}

size_t EventDispatcher::getListenerCount() const {
    return listeners_.size();
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

bool EventDispatcher::isBlocked() const {
    // This also drops moved, ended and cancelled events from outside. cancelAllTouches calls
    // deliver directly, so it still works while dispatching is blocked.
    return !enabled_ || Director::getInstance()->isTransitioning();
}

namespace {
// Draw positions of the running, visible nodes of a tree, in visit order.
void collectDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // Returning here leaves out the whole subtree, so a node under a hidden ancestor gets no
    // position even if it is visible itself.
    if (!node->isVisible() || !node->isRunning())
        return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // Children with a negative z order are drawn before their parent; the loop relies on the
    // children being sorted by z order. Children at -1, 0 and 2 give the positions 0 for the
    // first, 1 for the parent, then 2 and 3.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectDrawOrder(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i)
        collectDrawOrder(children[i], order);
}
}  // namespace

std::vector<RefPtr<EventListenerTouchOneByOne>> EventDispatcher::touchListenersInOrder() const {
    std::vector<EventListenerTouchOneByOne*> before;
    std::vector<EventListenerTouchOneByOne*> graph;
    std::vector<EventListenerTouchOneByOne*> after;
    std::unordered_map<const Node*, size_t> drawOrder;
    bool drawOrderKnown = false;
    for (EventListener* listener : listeners_) {
        if (listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE || !listener->isEnabled())
            continue;
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (listener->node_) {
            // The tree is walked at most once per call, and only if an enabled scene-graph
            // listener exists. Without a running scene the map stays empty and these listeners are
            // left out.
            if (!drawOrderKnown) {
                if (Scene* scene = Director::getInstance()->getRunningScene())
                    collectDrawOrder(scene, drawOrder);
                drawOrderKnown = true;
            }
            if (drawOrder.count(listener->node_))
                graph.push_back(touchListener);
        } else if (listener->fixedPriority_ < 0) {
            before.push_back(touchListener);
        } else {
            after.push_back(touchListener);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        if (a->fixedPriority_ != b->fixedPriority_)
            return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);
    std::sort(graph.begin(), graph.end(), [&drawOrder](const EventListener* a, const EventListener* b) {
        // The lookup cannot fail, as only listeners whose node has a position were put into this
        // list.
        size_t drawA = drawOrder.at(a->node_);
        size_t drawB = drawOrder.at(b->node_);
        // A higher position means drawn later and so further on top: position 7 is asked before
        // position 3.
        if (drawA != drawB)
            return drawA > drawB;
        return a->order_ < b->order_;
    });
    // The references keep a listener alive through the walk even if an earlier callback removes
    // it.
    std::vector<RefPtr<EventListenerTouchOneByOne>> ordered;
    ordered.reserve(before.size() + graph.size() + after.size());
    for (auto* listener : before)
        ordered.emplace_back(listener);
    for (auto* listener : graph)
        ordered.emplace_back(listener);
    for (auto* listener : after)
        ordered.emplace_back(listener);
    return ordered;
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location) {
    if (isBlocked())
        return;
    // An id that begins again while still in progress first has its old touch cancelled, so the
    // earlier claimants are not left waiting for an end.
    if (activeTouches_.count(id))
        deliver(Phase::CANCELLED, id, location);
    auto* fresh = new Touch(id, location);
    RefPtr<Touch> touch(fresh);
    // Gives up the reference from creation; the RefPtr holds its own.
    fresh->release();
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;
    for (auto& listener : touchListenersInOrder()) {
        // Checked at each turn, because a callback earlier in this walk may have removed or
        // disabled the listener.
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onTouchBegan)
            continue;
        Event event(Event::Type::TOUCH);
        event.setCurrentTarget(listener->getAssociatedNode());
        // A copy: the callback may clear or replace the listener's functions.
        auto began = listener->onTouchBegan;
        bool claimed = began(touch.get(), &event);
        // A listener that removes itself inside its callback makes no claim and swallows nothing,
        // even if it returned true.
        if (claimed && listener->isRegistered()) {
            claimants.push_back(listener);
            if (listener->isSwallowTouches())
                break;
        }
        // Stopping ends the search but takes back no claim: a listener that both claims and stops
        // is already among the claimants.
        if (event.isStopped())
            break;
    }
    // An unclaimed touch leaves no entry, so its later events end at the lookup in deliver.
    if (!claimants.empty())
        activeTouches_[id] = ActiveTouch{touch, std::move(claimants)};
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location) {
    if (!isBlocked())
        deliver(Phase::MOVED, id, location);
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location) {
    if (!isBlocked())
        deliver(Phase::ENDED, id, location);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location) {
    if (!isBlocked())
        deliver(Phase::CANCELLED, id, location);
}

void EventDispatcher::deliver(Phase phase, int id, const Vec2& location) {
    auto found = activeTouches_.find(id);
    if (found == activeTouches_.end())
        return;
    if (deliveryDepth_ == deliveryLists_.size())
        deliveryLists_.emplace_back();
    // The depth picks the list: an outer delivery uses list 0, and one started from inside its
    // callbacks uses list 1, leaving the outer walk undisturbed.
    std::vector<RefPtr<EventListenerTouchOneByOne>>& claimants = deliveryLists_[deliveryDepth_++];
    claimants.assign(found->second.claimants.begin(), found->second.claimants.end());
    RefPtr<Touch> touch = found->second.touch;
    // The claimants and the touch were copied above because erasing destroys the entry. It goes
    // before the callbacks run, so a callback may begin a new touch with the same id without
    // losing it afterwards.
    if (phase != Phase::MOVED)
        activeTouches_.erase(found);
    touch->moveTo(location);
    for (auto& listener : claimants) {
        if (!listener->isRegistered() || !listener->isEnabled())
            continue;
        // Held by value, so a callback that replaces the listener's functions does not destroy the
        // one that is running.
        auto callback = phase == Phase::MOVED   ? listener->onTouchMoved
                        : phase == Phase::ENDED ? listener->onTouchEnded
                                                : listener->onTouchCancelled;
        if (!callback)
            continue;
        Event event(Event::Type::TOUCH);
        event.setCurrentTarget(listener->getAssociatedNode());
        callback(touch.get(), &event);
        if (event.isStopped())
            break;
    }
    // Drops the references but keeps the list's storage for the next delivery at this depth.
    claimants.clear();
    --deliveryDepth_;
}

void EventDispatcher::cancelAllTouches() {
    // The ids are collected first because deliver erases entries from the map. Each is looked up
    // again, since a callback may have ended another touch meanwhile; the cancelled event carries
    // the touch's last known location.
    std::vector<int> ids;
    for (const auto& [id, active] : activeTouches_)
        ids.push_back(id);
    for (int id : ids) {
        auto found = activeTouches_.find(id);
        if (found != activeTouches_.end())
            deliver(Phase::CANCELLED, id, found->second.touch->getLocation());
    }
}

}  // namespace engine
