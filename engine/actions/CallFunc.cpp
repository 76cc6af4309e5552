#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

void CallFunc::perform() {
    // A copy, so the function may drop the last reference to this action.
    std::function<void()> function = function_;
    if (function)
        function();
}

}  // namespace engine
