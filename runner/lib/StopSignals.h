#pragma once
// SIGHUP, SIGINT, SIGQUIT and SIGTERM stop the game the way a platform
// closing it would: the run loop sees the request at the next frame, the game
// goes to the background (which saves) and shuts down. Should a frame never
// end (stuck in a decoder, say), the process still ends GRACE_SECONDS after
// the signal, or at once on a second signal: what was flushed before is safe
// on disk.

class StopSignals {
public:
    static constexpr unsigned GRACE_SECONDS = 5;

    // Installs the handlers; call once, before the launch.
    static void install();
    // A signal asked the run to stop.
    static bool requested();
    // The signal that asked, 0 when none did.
    static int signalNumber();
};
