/*
 * The ways to create a spawn all end in make(), so duration and child list are built in one place,
 * and the overrides pass start, stop and time on to the children.
 */
#pragma once
// Runs actions side by side; done when the longest is done. Null entries are skipped.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    // Accepts pointers to different action types. The local array lasts just for the call, which
    // is enough because the constructor copies the pointers.
    template <typename... Actions>
    requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) static Spawn* create(
        Actions... actions) {
        FiniteTimeAction* const list[] = {static_cast<FiniteTimeAction*>(actions)...};
        return make(list);
    }
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    static Spawn* make(std::span<FiniteTimeAction* const> actions);
    explicit Spawn(std::span<FiniteTimeAction* const> actions);

    // Holds no nulls, so loops over it need no check.
    std::vector<FiniteTimeAction*> actions_;  // retained
};

}  // namespace engine
