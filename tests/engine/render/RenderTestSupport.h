#pragma once
// Shared by the render tests: a scratch folder that disappears afterwards,
// a log sink that keeps the lines written while it lives, and noise bytes.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "LogCapture.h"
#include "NoiseBytes.h"
#include "ScratchFolder.h"
#include "engine/base/Log.h"

namespace render_test {

using test_common::LogCapture;
using test_common::noiseBytes;
using test_common::ScratchFolder;

}  // namespace render_test
