#pragma once
// The base of listeners registered with the EventDispatcher. The dispatcher
// retains a listener while it is registered; keep a RefPtr to a listener you
// may remove later, so that removing it twice stays a harmless no-op.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // True from registration until removal.
    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener, null for fixed-priority ones.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;  // registration order
};

}  // namespace engine
