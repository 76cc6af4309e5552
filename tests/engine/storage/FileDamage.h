#pragma once
// Damage done to a save file by hand, as a failing disk or a stray write
// would leave it: garbage, and bytes overwritten in place.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/base/Random.h"

namespace testing_support {

// `count` bytes of garbage, the same for the same seed.
inline std::string randomBytes(size_t count, uint32_t seed) {
    engine::Random::seed(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(engine::Random::next32() & 0xff);
    }
    return bytes;
}

// Overwrites the file's bytes at `offset` with `bytes`.
inline void overwriteAt(const std::string& path, long offset, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr) << path;
    std::fseek(file, offset, SEEK_SET);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

}  // namespace testing_support
