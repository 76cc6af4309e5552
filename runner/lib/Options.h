#pragma once
// Command-line options of the game executable.

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

struct Options {
    // Asked for with --headless; otherwise the game opens a window when the
    // build has the desktop backend and a display is there.
    bool headless = false;
    // Window size = frame x scale; 0 fits the frame to the display.
    float windowScale = 0;
    // A PNG of the last frame, written when the run ends (after --seconds).
    std::string screenshotFile;
    // Print the running scene's node tree when the run ends.
    bool dumpAtEnd = false;
    std::string dataDir;
    std::string assetsDir;
    engine::Size frame{640, 1136};
    std::optional<double> seconds;
    std::string scriptFile;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool help = false;
};

// Fills `out` from argv; on a bad option returns false and puts the reason in `error`.
bool parseOptions(int argc, const char* const argv[], Options& out, std::string& error);
std::string optionsUsage();
// $XDG_DATA_HOME/tapstage, else ~/.local/share/tapstage.
std::string defaultDataDir();
