#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

void CallFunc::perform() {
    // Held, so the function may drop the last other reference to this action.
    RefPtr<CallFunc> keep(this);
    if (function_)
        function_();
}

}  // namespace engine
