#include "GameMain.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "GameSession.h"
#include "Options.h"
#include "ScriptRunner.h"
#include "StopSignals.h"
#include "engine/base/Log.h"

#ifdef TAPSTAGE_DESKTOP
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/SdlAudioBackend.h"
#include "engine/desktop/SdlRuntime.h"
#endif

namespace {

// Real time until interrupted: the headless game left running.
void runUntilInterrupted(GameSession& session) {
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::microseconds(16667);
    while (!StopSignals::requested()) {
        session.runFrame(static_cast<float>(GameSession::FRAME_SECONDS));
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

#ifdef TAPSTAGE_DESKTOP
// The window in real time at 60 frames a second, until it is closed, the
// process is interrupted, or `seconds` of play have passed. While minimised
// the game is in the background and no frames run, as on a device.
void runInWindow(GameSession& session, engine::DesktopWindow& window, const std::optional<double>& seconds) {
    const long frames = seconds ? std::lround(*seconds / GameSession::FRAME_SECONDS) : -1;
    long played = 0;
    while (!StopSignals::requested() && window.pumpEvents()) {
        if (frames >= 0 && played >= frames)
            break;
        if (!window.isInBackground()) {
            session.runFrame(static_cast<float>(GameSession::FRAME_SECONDS));
            ++played;
            window.present();
        }
        window.waitForNextFrame();
    }
}

// A window when the build can draw, a display is there and --headless was
// not given; null (headless) otherwise or when the window cannot open.
std::unique_ptr<engine::DesktopWindow> openWindow(const Options& options, std::ostream& err) {
    if (options.headless || !engine::SdlRuntime::hasDisplay())
        return nullptr;
    auto window = std::make_unique<engine::DesktopWindow>();
    std::string error;
    if (!window->open(options.frame, options.windowScale, "tapstage", error)) {
        err << "tapstage: " << error << "; running headless\n";
        return nullptr;
    }
    return window;
}
#endif

}  // namespace

int runGameMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        err << "tapstage: " << error << "\n" << optionsUsage();
        return 2;
    }
    if (options.help) {
        out << optionsUsage();
        return 0;
    }
    engine::setLogLevel(options.logLevel);
    StopSignals::install();

    std::string scriptText;
    if (!options.scriptFile.empty()) {
        std::ifstream file(options.scriptFile);
        if (!file) {
            err << "tapstage: cannot read the script " << options.scriptFile << "\n";
            return 2;
        }
        std::ostringstream text;
        text << file.rdbuf();
        scriptText = text.str();
    }

    engine::Size frame = options.frame;
#ifdef TAPSTAGE_DESKTOP
    std::unique_ptr<engine::DesktopWindow> window = openWindow(options, err);
    if (window) {
        // The window's pixels are the device frame the design resolution is fitted to.
        frame = window->getFrameSize();
        std::string audioError;
        if (auto audio = engine::SdlAudioBackend::open(audioError)) {
            engine::AudioEngine::setBackend(std::move(audio));
        } else {
            engine::logWarn("audio: %s; playing silently", audioError.c_str());
        }
    }
#endif

    GameSession session({options.dataDir, options.assetsDir, frame});
    if (!session.launch(error)) {
        err << "tapstage: " << error << "\n";
        return session.dataFolderInUse() ? EXIT_DATA_FOLDER_IN_USE : 2;
    }
#ifdef TAPSTAGE_DESKTOP
    if (window) {
        window->attachToDirector();
        window->setHandlers(
            {[&session] { session.enterBackground(); }, [&session] { session.enterForeground(); }});
    }
#endif

    int code = 0;
    if (!options.scriptFile.empty()) {
        ScriptRunner runner(session, out);
        code = runner.run(scriptText);
        // A signal after the script's last check still means it did not run to its end.
        if (code == ScriptRunner::PASSED && !StopSignals::requested())
            out << "script passed: " << options.scriptFile << "\n";
    }
    // With a window, a script runs as fast as headless (the window shows its
    // frames), then the window stays for --seconds of play, or until closed
    // when there was no script.
    bool playedInWindow = false;
#ifdef TAPSTAGE_DESKTOP
    if (window && (options.seconds || options.scriptFile.empty())) {
        runInWindow(session, *window, options.seconds);
        playedInWindow = true;
    }
#endif
    if (playedInWindow) {
        // Played in real time above.
    } else if (options.seconds) {
        session.advance(*options.seconds);
    } else if (options.scriptFile.empty()) {
        runUntilInterrupted(session);
    }
    if (options.dumpAtEnd)
        out << session.dumpTree();
    if (!options.screenshotFile.empty()) {
        std::string shotError;
        if (saveScreenshot(options.screenshotFile, shotError)) {
            out << "screenshot: " << options.screenshotFile << "\n";
        } else {
            err << "tapstage: " << shotError << "\n";
            if (code == 0)
                code = 1;
        }
    }
    session.enterBackground();
#ifdef TAPSTAGE_DESKTOP
    if (window)
        window->detachFromDirector();
#endif
    session.shutdown();
#ifdef TAPSTAGE_DESKTOP
    if (window) {
        engine::AudioEngine::setBackend(nullptr);
        window.reset();
        engine::SdlRuntime::stopAll();
    }
#endif
    const bool saved = session.unsavedChanges() == 0;
    if (!saved) {
        err << "tapstage: " << session.unsavedChanges() << " changes to the saved state not saved ("
            << session.unsavedReason() << ")\n";
        if (code == 0)
            code = EXIT_NOT_SAVED;
    }
    if (StopSignals::requested()) {
        engine::logInfo(saved ? "stopped by signal %d after saving" : "stopped by signal %d without saving",
                        StopSignals::signalNumber());
        return 128 + StopSignals::signalNumber();
    }
    return code;
}
