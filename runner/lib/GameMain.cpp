#include "GameMain.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>

#include "GameSession.h"
#include "Options.h"
#include "ScriptRunner.h"

namespace {

std::atomic<bool> gStopRequested{false};

void requestStop(int) {
    gStopRequested = true;
}

// Real time until interrupted: the headless game left running.
void runUntilInterrupted(GameSession& session) {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::microseconds(16667);
    while (!gStopRequested) {
        session.runFrame(static_cast<float>(GameSession::FRAME_SECONDS));
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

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

    GameSession session({options.dataDir, options.assetsDir, options.frame});
    if (!session.launch(error)) {
        err << "tapstage: " << error << "\n";
        return 2;
    }

    int code = 0;
    if (!options.scriptFile.empty()) {
        ScriptRunner runner(session, out);
        code = runner.run(scriptText);
        if (code == ScriptRunner::PASSED)
            out << "script passed: " << options.scriptFile << "\n";
    }
    if (options.seconds) {
        session.advance(*options.seconds);
    } else if (options.scriptFile.empty()) {
        runUntilInterrupted(session);
    }
    session.enterBackground();
    session.shutdown();
    return code;
}
