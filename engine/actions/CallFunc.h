#pragma once
// Calls a function once. The function may remove the node, stop actions,
// start others, replace the scene or post notifications.

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    // An empty function is allowed and does nothing.
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override { return create(function_); }

protected:
    void perform() override;

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    std::function<void()> function_;
};

}  // namespace engine
