#pragma once
// Runs an action on another node than the one running it, so that a delay
// kept by one node (a scene layer) can show or remove one of its descendants
// when it ends. The other node and the action are retained until this action
// goes; the inner action starts when this one does and ends with it.

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class TargetedAction : public FiniteTimeAction {
public:
    // Null (with a log line) when the node or the action is null.
    static TargetedAction* create(Node* target, FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    TargetedAction* clone() const override;

private:
    TargetedAction(Node* target, FiniteTimeAction* action);

    RefPtr<Node> forcedTarget_;
    RefPtr<FiniteTimeAction> action_;
    bool innerRunning_ = false;
};

}  // namespace engine
