#pragma once
// Shared by the render tests: a scratch folder that disappears afterwards,
// and a log sink that keeps the lines written while it lives.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/base/Log.h"

namespace render_test {

class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("render-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

private:
    std::filesystem::path path_;
};

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warn)
                lines_.push_back(line);
        });
    }
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    size_t count() const { return lines_.size(); }
    void clear() { lines_.clear(); }

private:
    engine::LogSink previous_;
    std::vector<std::string> lines_;
};

// Bytes that are no picture, property list or font of any kind.
inline std::string noiseBytes(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xFF);
    }
    return bytes;
}

}  // namespace render_test
