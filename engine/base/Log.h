#pragma once
// One log for the engine and the game. Lines go to stderr (or a sink that
// tests install) when their level is at or above the current threshold.

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

void setLogLevel(LogLevel level);
LogLevel getLogLevel();
// Parses "debug", "info", "warn", "error" or "off"; false for anything else.
bool parseLogLevel(const std::string& text, LogLevel& out);

// Replaces the output; an empty function restores stderr. Returns the previous sink.
using LogSink = std::function<void(LogLevel, const std::string&)>;
LogSink setLogSink(LogSink sink);

void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
