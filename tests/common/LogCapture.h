#pragma once
// Collects the warning and error lines of the engine's log while it lives.
// TAPSTAGE_TEST_LOG=1 also prints them, to read what a player's log would say.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace test_common {

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warn)
                lines_.push_back(line);
            if (std::getenv("TAPSTAGE_TEST_LOG"))
                std::fprintf(stderr, "[captured] %s\n", line.c_str());
        });
    }
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    size_t count() const { return lines_.size(); }
    bool anyContains(const std::string& part) const {
        for (const auto& line : lines_) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    void clear() { lines_.clear(); }

private:
    engine::LogSink previous_;
    std::vector<std::string> lines_;
};

}  // namespace test_common
