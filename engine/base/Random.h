#pragma once
// Every random draw of the game goes through here. By default a seeded
// generator; tests and scripts queue the exact values the next draws return.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Random {
public:
    // A uniform 32-bit number (the game reduces it with an unsigned remainder).
    static uint32_t next32();
    // A number from the system's random device ("/dev/urandom"), for seeding
    // a generator of the game's own; a queued value comes first here too.
    static uint32_t fromDevice();
    static void seed(uint32_t seed);
    // The next draws return these values, in order, before the generator resumes.
    static void queue(const std::vector<uint32_t>& values);
    static void clearQueue();
    static size_t queued();
};

}  // namespace engine
