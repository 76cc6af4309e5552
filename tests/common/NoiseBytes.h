#pragma once
// Bytes that are no picture, property list, font or layout of any kind: the
// same for the same seed on every run (a xorshift generator).

#include <cstddef>
#include <cstdint>
#include <string>

namespace test_common {

inline std::string noiseBytes(size_t size, uint32_t seed = 2463534242u) {
    std::string bytes(size, '\0');
    uint32_t state = seed;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xFF);
    }
    return bytes;
}

}  // namespace test_common
