/*
 * Starts SDL's video, audio and font parts on demand. Each start function first asks the library
 * whether its part is already up, so repeated calls are cheap and a start after stopAll works
 * again.
 */
#include "engine/desktop/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool environmentSet(const char* name) {
    // A variable set to an empty string counts as unset.
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool SdlRuntime::hasDisplay() {
    return environmentSet("DISPLAY") || environmentSet("WAYLAND_DISPLAY");
}

bool SdlRuntime::startVideo(std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return true;
    }
    if (!hasDisplay() && !environmentSet("SDL_VIDEODRIVER")) {
        // The hint has to be in place before SDL_InitSubSystem picks a driver; the listed names
        // are tried from left to right.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy,offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool SdlRuntime::startFonts() {
    if (TTF_WasInit() > 0) {
        return true;
    }
    static bool reported = false;
    if (TTF_Init() != 0) {
        if (!reported) {
            logWarn("desktop: fonts unavailable (%s); placeholders will carry no names", TTF_GetError());
        }
        // Later failures stay silent, though each call tries TTF_Init again.
        reported = true;
        return false;
    }
    return true;
}

void SdlRuntime::stopAll() {
    // SDL2_ttf counts its starts, so it is quit until the count reaches zero, and before SDL
    // itself goes down.
    while (TTF_WasInit() > 0) {
        TTF_Quit();
    }
    SDL_Quit();
}

bool SdlRuntime::startAudio(std::string& error) {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
