/*
 * Turns the command line into an Options value, starting from defaults and overwriting them from
 * left to right, so the last use of an option wins. Parsing stops at the first bad option or value
 * with a message in `error`, leaving `out` partly filled. Numbers outside their limits are
 * refused, not clamped. File and folder names are taken as given, without a check that they exist.
 */
#include "Options.h"

#include <cstdlib>

#include "NumberText.h"

#ifndef TAPSTAGE_DEFAULT_ASSETS
// A relative path: when the build defines no folder, the assets are looked for under the working
// folder.
#define TAPSTAGE_DEFAULT_ASSETS "assets"
#endif

namespace {

// The usage text and the error messages repeat these limits as plain text, so a change here has to
// be made there too.
constexpr int64_t MAX_FRAME_SIDE = 16384;
constexpr double MAX_RUN_SECONDS = 1e7;
constexpr double LOWEST_WINDOW_SCALE = 0.1;
constexpr double HIGHEST_WINDOW_SCALE = 4;

bool parseFrame(const std::string& text, engine::Size& out) {
    const size_t x = text.find_first_of("xX");
    int64_t w = 0, h = 0;
    // The missing separator is tested first, because the substr calls need a real position. "640x"
    // leaves an empty height and "1x2x3" leaves "2x3", and both are refused.
    if (x == std::string::npos || !readWholeNumber(text.substr(0, x), 1, MAX_FRAME_SIDE, w) ||
        !readWholeNumber(text.substr(x + 1), 1, MAX_FRAME_SIDE, h)) {
        return false;
    }
    out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

}  // namespace

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; taken literally it would put the data in "/tapstage".
    if (xdg && *xdg) {
        return std::string(xdg) + "/tapstage";
    }
    const char* home = std::getenv("HOME");
    // With HOME unset or empty as well, the data goes under the working folder, in
    // ./.local/share/tapstage.
    return std::string(home && *home ? home : ".") + "/.local/share/tapstage";
}

std::string optionsUsage() {
    return "usage: tapstage [options]\n"
           "  --headless          run without a window (the default when there is no display)\n"
           "  --window-scale F    window size = frame x F, F from 0.1 to 4 (default: fit the display,\n"
           "                      at most 1)\n"
           "  --data-dir DIR      writable folder for saved data (default: $XDG_DATA_HOME/tapstage\n"
           "                      or ~/.local/share/tapstage)\n"
           "  --assets DIR        asset folder (default: the repository's assets/)\n"
           "  --frame WxH         device frame size in pixels, each side 1 to 16384 (default 640x1136)\n"
           "  --seconds N         run N seconds (0 to 10000000) of engine time at 60 frames a second,\n"
           "                      then go to the background and exit\n"
           "  --script FILE       run scripted play from FILE (exit 0: all expectations held,\n"
           "                      1: one failed, 2: bad script)\n"
           "  --screenshot FILE   when the run ends (after --seconds), write the last frame as a PNG\n"
           "  --dump              when the run ends, print the node tree of the running scene\n"
           "  --log-level LEVEL   debug, info, warn, error or off (default info)\n"
           "  --help              this text\n";
}

bool parseOptions(int argc, const char* const argv[], Options& out, std::string& error) {
    // Starting afresh keeps values from an earlier parse into the same object out of this one.
    out = Options();
    out.assetsDir = TAPSTAGE_DEFAULT_ASSETS;
    out.dataDir = defaultDataDir();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not read the value as an
        // option. The value is not looked at: "--script --dump" makes "--dump" the script's name.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still fails instead of
            // showing the help.
            out.help = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--dump") {
            out.dumpAtEnd = true;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir))
                return false;
        } else if (arg == "--assets") {
            if (!value(out.assetsDir))
                return false;
        } else if (arg == "--frame") {
            if (!value(text))
                return false;
            if (!parseFrame(text, out.frame)) {
                error = "--frame wants WxH, each from 1 to 16384, e.g. 640x1136, not '" + text + "'";
                return false;
            }
        } else if (arg == "--seconds") {
            if (!value(text))
                return false;
            double seconds = 0;
            if (!readFiniteNumber(text, 0, MAX_RUN_SECONDS, seconds)) {
                error = "--seconds wants a number of seconds from 0 to 10000000, not '" + text + "'";
                return false;
            }
            // Stored only when the option is given, which keeps 0 apart from no limit: "--seconds
            // 0" plays no frames and ends, while leaving it out can mean running until
            // interrupted.
            out.seconds = seconds;
        } else if (arg == "--window-scale") {
            if (!value(text))
                return false;
            double scale = 0;
            if (!readFiniteNumber(text, LOWEST_WINDOW_SCALE, HIGHEST_WINDOW_SCALE, scale)) {
                error = "--window-scale wants a number from 0.1 to 4, not '" + text + "'";
                return false;
            }
            out.windowScale = static_cast<float>(scale);
        } else if (arg == "--screenshot") {
            if (!value(out.screenshotFile))
                return false;
        } else if (arg == "--script") {
            if (!value(out.scriptFile))
                return false;
        } else if (arg == "--log-level") {
            if (!value(text))
                return false;
            if (!engine::parseLogLevel(text, out.logLevel)) {
                error = "--log-level wants debug, info, warn, error or off, not '" + text + "'";
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}
