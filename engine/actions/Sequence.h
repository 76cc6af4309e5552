#pragma once
// Runs actions one after another. Time left over when one finishes goes to
// the next in the same frame, so a call after a delay runs in the frame where
// the accumulated time reaches the delay. Null entries are skipped.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) static Sequence* create(
        Actions... actions) {
        FiniteTimeAction* const list[] = {static_cast<FiniteTimeAction*>(actions)...};
        return make(list);
    }
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    void update(float t) override;
    Sequence* clone() const override;
    size_t getActionCount() const { return actions_.size(); }

private:
    static Sequence* make(std::span<FiniteTimeAction* const> actions);
    explicit Sequence(std::span<FiniteTimeAction* const> actions);
    float advanceChildren(float dt);

    std::vector<FiniteTimeAction*> actions_;  // retained
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
