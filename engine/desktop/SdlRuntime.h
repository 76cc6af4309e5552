#pragma once
// The SDL libraries the desktop backends share. Each part is started on first
// use and stays up until stopAll, so windows, off-screen pictures and sound
// can come and go in any order.

#include <string>

namespace engine {

class SdlRuntime {
public:
    // True when an X11 or Wayland display is named in the environment.
    static bool hasDisplay();
    // Video and events. Without a display the dummy (or off-screen) driver is chosen
    // first (unless SDL_VIDEODRIVER is already set), so windows still open in CI.
    static bool startVideo(std::string& error);
    // Font rendering; false (with one log line) when SDL2_ttf cannot start.
    static bool startFonts();
    static bool startAudio(std::string& error);
    // Stops every part, for the end of the process (windows, canvases and
    // sound must be gone by then); a later start brings them back.
    static void stopAll();
};

}  // namespace engine
