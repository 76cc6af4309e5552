#pragma once
// Collects the log lines written while it lives; restores the previous output after.

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        previousLevel_ = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string& text) {
            lines_.push_back({level, text});
        });
    }
    ~LogCapture() {
        engine::setLogSink(std::move(previous_));
        engine::setLogLevel(previousLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines at warning level or above: the ones a player's log would show as trouble.
    std::vector<std::string> problems() const {
        std::vector<std::string> found;
        for (const Line& line : lines_) {
            if (line.level >= engine::LogLevel::Warn) {
                found.push_back(line.text);
            }
        }
        return found;
    }
    const std::vector<Line>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    engine::LogSink previous_;
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
};

}  // namespace testing_support
