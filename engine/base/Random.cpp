/*
 * Serves each draw from a shared queue of preset values first, and from a random source once that
 * is empty. next32 falls back to one process-wide generator, while fromDevice tries the system's
 * device before that same generator.
 */
#include "engine/base/Random.h"

#include <deque>
#include <exception>
#include <random>

#include "engine/base/Log.h"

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

bool takeQueued(uint32_t& out) {
    auto& values = pending();
    if (values.empty())
        return false;
    out = values.front();
    values.pop_front();
    return true;
}
}  // namespace

// A queued value does not advance the generator, so its own sequence resumes where it stopped.
uint32_t Random::next32() {
    uint32_t v = 0;
    return takeQueued(v) ? v : static_cast<uint32_t>(generator()());
}

uint32_t Random::fromDevice() {
    uint32_t v = 0;
    if (takeQueued(v))
        return v;
    try {
        std::random_device device("/dev/urandom");
        return static_cast<uint32_t>(device());
    } catch (const std::exception& error) {
        // No exception may leave a frame: a machine without the device still draws.
        logWarn("random: the system's random device cannot be read (%s); using the generator", error.what());
        return static_cast<uint32_t>(generator()());
    }
}

// Leaves the queue alone: values still waiting there come out before the first number of the new
// sequence.
void Random::seed(uint32_t seed) {
    generator().seed(seed);
}

void Random::queue(const std::vector<uint32_t>& values) {
    // Appends, so values from earlier calls are drawn first.
    pending().insert(pending().end(), values.begin(), values.end());
}

void Random::clearQueue() {
    pending().clear();
}

size_t Random::queued() {
    return pending().size();
}

}  // namespace engine
