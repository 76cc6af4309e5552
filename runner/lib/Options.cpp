#include "Options.h"

#include <cstdlib>
#include <cstring>

#ifndef TAPSTAGE_DEFAULT_ASSETS
#define TAPSTAGE_DEFAULT_ASSETS "assets"
#endif

namespace {

bool parseFrame(const std::string& text, engine::Size& out) {
    int w = 0, h = 0;
    char x = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) {
        return false;
    }
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        return false;
    }
    out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

bool parseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && out >= 0 && out <= 1e7;
}

}  // namespace

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) {
        return std::string(xdg) + "/tapstage";
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tapstage";
}

std::string optionsUsage() {
    return "usage: tapstage [options]\n"
           "  --headless          run without a window (the default when there is no display)\n"
           "  --window-scale F    window size = frame x F (default: fit the display, at most 1)\n"
           "  --data-dir DIR      writable folder for saved data (default: $XDG_DATA_HOME/tapstage\n"
           "                      or ~/.local/share/tapstage)\n"
           "  --assets DIR        asset folder (default: the repository's assets/)\n"
           "  --frame WxH         device frame size in pixels (default 640x1136)\n"
           "  --seconds N         run N seconds of engine time at 60 frames a second, then go to the\n"
           "                      background and exit\n"
           "  --script FILE       run scripted play from FILE (exit 0: all expectations held,\n"
           "                      1: one failed, 2: bad script)\n"
           "  --screenshot FILE   when the run ends (after --seconds), write the last frame as a PNG\n"
           "  --dump              when the run ends, print the node tree of the running scene\n"
           "  --log-level LEVEL   debug, info, warn, error or off (default info)\n"
           "  --help              this text\n";
}

bool parseOptions(int argc, const char* const argv[], Options& out, std::string& error) {
    out = Options();
    out.assetsDir = TAPSTAGE_DEFAULT_ASSETS;
    out.dataDir = defaultDataDir();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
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
                error = "--frame wants WxH, e.g. 640x1136, not '" + text + "'";
                return false;
            }
        } else if (arg == "--seconds") {
            if (!value(text))
                return false;
            double seconds = 0;
            if (!parseSeconds(text, seconds)) {
                error = "--seconds wants a number of seconds, not '" + text + "'";
                return false;
            }
            out.seconds = seconds;
        } else if (arg == "--window-scale") {
            if (!value(text))
                return false;
            double scale = 0;
            if (!parseSeconds(text, scale) || scale < 0.1 || scale > 4) {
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
