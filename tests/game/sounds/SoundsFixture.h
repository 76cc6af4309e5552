/*
 * Gives a sound test a clean start and helpers to read what Sounds did. There are three kinds of
 * evidence: the engine's record of calls, the values in the saved store and the log lines caught
 * by the sink. The store, the file paths and the engine are process-wide, so SetUp and TearDown
 * both reset the store and the engine. The order counts: the old store is dropped before the
 * writable path changes, so that the next use opens one in the new folder.
 */
#pragma once
// A fresh writable folder with its own saved state, the sample assets (or a
// temporary asset folder a test fills), a silent recording audio engine, and
// the log lines of the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

class SoundsFixture : public ::testing::Test {
protected:
    using Kind = engine::AudioCall::Kind;

    void SetUp() override {
        root_ = makeTempFolder();
        // The sink captures this, so TearDown must put the previous one back before the fixture is
        // destroyed.
        previousSink_ = engine::setLogSink(
            [this](engine::LogLevel, const std::string& line) { logLines_.push_back(line); });
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance().setAssetRoot(sampleAssets());
        engine::FileUtils::getInstance().setWritablePath((root_ / "data").string());
        engine::AudioEngine::reset();
    }

    void TearDown() override {
        // The store is closed before its folder is deleted.
        engine::UserDefault::destroyInstance();
        engine::AudioEngine::reset();
        engine::setLogSink(previousSink_);
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    static std::string sampleAssets() {
        if (const char* fromEnvironment = std::getenv("TAPSTAGE_ASSETS")) {
            return fromEnvironment;
        }
        // Starts from this source file's folder, so the working directory does not matter when
        // __FILE__ is absolute: tests/game/sounds/../../../assets becomes assets beside tests.
        return (std::filesystem::path(__FILE__).parent_path() / "../../../assets")
            .lexically_normal()
            .string();
    }

    // Switches to an empty asset folder of this test; returns its path.
    std::filesystem::path useOwnAssets() {
        const auto assets = root_ / "assets";
        // The sounds folder is made here because writeFile does not create missing folders.
        std::filesystem::create_directories(assets / "sounds");
        engine::FileUtils::getInstance().setAssetRoot(assets.string());
        return assets;
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        // Binary mode keeps line ends exactly as given. An existing file is replaced.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    // The body goes in unescaped, so the caller supplies complete key and value elements.
    static std::string plistOf(const std::string& dictBody) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + dictBody +
               "</dict></plist>\n";
    }

    static engine::UserDefault* saved() { return engine::UserDefault::getInstance(); }
    // Flushes on each call, so a test that counts flushes must take its starting count after its
    // last save.
    static void save(const char* key, int value) {
        saved()->setIntegerForKey(key, value);
        saved()->flush();
    }
    static void save(const char* key, bool value) {
        saved()->setBoolForKey(key, value);
        saved()->flush();
    }
    // The fallback of -1 tells a missing key from a stored 0, the value left behind when a track
    // is forgotten.
    static int savedInt(const char* key) { return saved()->getIntegerForKey(key, -1); }

    // Closes and reopens the store: what survives was flushed.
    static void reopenStore() {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::getInstance();
    }

    // Resolved against the current asset root, so call it after any switch to another root.
    static std::string fullPath(const std::string& name) {
        return engine::FileUtils::getInstance().fullPathForFilename(name);
    }

    // Reduces the record to its kinds in call order, so one comparison checks the sequence and the
    // number of calls.
    static std::vector<Kind> kinds() {
        std::vector<Kind> out;
        for (const engine::AudioCall& call : engine::AudioEngine::getRecord()) {
            out.push_back(call.kind);
        }
        return out;
    }
    // The record must not be empty. The result refers into it, so copy what is needed before
    // clearing it or making further calls.
    static const engine::AudioCall& lastCall() { return engine::AudioEngine::getRecord().back(); }

    bool loggedLineContaining(const std::string& part) const {
        for (const std::string& line : logLines_) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    static std::filesystem::path makeTempFolder() {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a
        // modifiable string, and the pointer it returns is valid only as long as that string.
        std::string pattern = (std::filesystem::temp_directory_path() / "sounds-test-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        return made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
    }

    std::filesystem::path root_;
    engine::LogSink previousSink_;
    std::vector<std::string> logLines_;
};
