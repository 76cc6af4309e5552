#pragma once
// Shared by the render tests: a scratch folder that disappears afterwards,
// and a log sink that keeps the lines written while it lives.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "LogCapture.h"
#include "ScratchFolder.h"
#include "engine/base/Log.h"

namespace render_test {

using test_common::LogCapture;
using test_common::ScratchFolder;

// Bytes that are no picture, property list or font of any kind.
inline std::string noiseBytes(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xFF);
    }
    return bytes;
}

}  // namespace render_test
