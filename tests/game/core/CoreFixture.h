#pragma once
// A clean game process for each test: the shipped assets, a fresh writable
// folder, a fixed clock, an empty GameManager and a captured log.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"

class CoreFixture : public ::testing::Test {
protected:
    static constexpr int64_t START_EPOCH = 1700000000;  // 2023-11-14 22:13:20 UTC

    void SetUp() override;
    void TearDown() override;

    const std::string& writablePath() const { return writablePath_; }
    // Writes a file into the writable folder.
    void writeWritableFile(const std::string& name, const std::string& content) const;
    // Loads the shipped table into GameManager.
    void loadShippedSettings() const;

    // Captured log lines (every level).
    const std::vector<std::string>& logLines() const { return logLines_; }
    int countLogLinesContaining(const std::string& text) const;

private:
    std::string writablePath_;
    std::vector<std::string> logLines_;
    engine::LogSink previousSink_;
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
};
