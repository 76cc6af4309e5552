/*
 * Formats printf-style messages and passes those that reach the threshold to the installed sink,
 * or to stderr when there is none. The public log functions only collect their arguments for vlog,
 * which does the filtering, formatting and output. gMutex guards gSink and is held during output,
 * so messages from several threads come out one at a time.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

LogLevel gLevel = LogLevel::Info;
LogSink gSink;
std::mutex gMutex;

// Serves both the stderr prefix and parseLogLevel, so a changed name changes what is accepted as
// well as what is printed.
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warn";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "off";
}

void vlog(LogLevel level, const char* format, va_list args) {
    // Checked before formatting, so a filtered message costs little. A message logged at Off is
    // dropped even when the threshold is Off too.
    if (level < gLevel || level == LogLevel::Off) {
        return;
    }
    char buffer[2048];
    // Text beyond 2047 characters is cut off; the last byte holds the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard<std::mutex> lock(gMutex);
    if (gSink) {
        // Runs with gMutex held, and the mutex is not recursive: a sink must not call setLogSink
        // or log a message that passes the threshold.
        gSink(level, buffer);
    } else {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), buffer);
    }
}

}  // namespace

void setLogLevel(LogLevel level) {
    gLevel = level;
}
LogLevel getLogLevel() {
    return gLevel;
}

bool parseLogLevel(const std::string& text, LogLevel& out) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error, LogLevel::Off}) {
        // Matches the whole lower-case name; `out` keeps its value when nothing matches.
        if (text == levelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(gMutex);
    LogSink previous = std::move(gSink);
    gSink = std::move(sink);
    return previous;
}

void log(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vlog(level, format, args);
    va_end(args);
}

#define ENGINE_DEFINE_LOG(fn, level)   \
    void fn(const char* format, ...) { \
        va_list args;                  \
        va_start(args, format);        \
        vlog(level, format, args);     \
        va_end(args);                  \
    }
ENGINE_DEFINE_LOG(logDebug, LogLevel::Debug)
ENGINE_DEFINE_LOG(logInfo, LogLevel::Info)
ENGINE_DEFINE_LOG(logWarn, LogLevel::Warn)
ENGINE_DEFINE_LOG(logError, LogLevel::Error)
#undef ENGINE_DEFINE_LOG

}  // namespace engine
