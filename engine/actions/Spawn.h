#pragma once
// Runs actions side by side; done when the longest is done. Null entries are skipped.

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) static Spawn* create(
        Actions... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> actions_;  // retained
};

}  // namespace engine
