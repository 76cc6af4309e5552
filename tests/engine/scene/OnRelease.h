#pragma once
// Runs a function when the last copy of a callback that captured it goes:
// for tests of what happens when finished actions and timers are let go.

#include <functional>
#include <memory>

namespace scenetest {

class OnRelease {
public:
    static std::shared_ptr<OnRelease> make(std::function<void()> run) {
        return std::shared_ptr<OnRelease>(new OnRelease(std::move(run)));
    }
    ~OnRelease() { run_(); }

private:
    explicit OnRelease(std::function<void()> run) : run_(std::move(run)) {}
    std::function<void()> run_;
};

}  // namespace scenetest
