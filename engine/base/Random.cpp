#include "engine/base/Random.h"

#include <deque>
#include <random>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 gen(std::random_device{}());
    return gen;
}
std::deque<uint32_t>& pending() {
    static std::deque<uint32_t> values;
    return values;
}
}  // namespace

uint32_t Random::next32() {
    auto& values = pending();
    if (!values.empty()) {
        uint32_t v = values.front();
        values.pop_front();
        return v;
    }
    return static_cast<uint32_t>(generator()());
}

void Random::seed(uint32_t seed) {
    generator().seed(seed);
}

void Random::queue(const std::vector<uint32_t>& values) {
    pending().insert(pending().end(), values.begin(), values.end());
}

void Random::clearQueue() {
    pending().clear();
}

size_t Random::queued() {
    return pending().size();
}

}  // namespace engine
