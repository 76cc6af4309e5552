#pragma once
// Shared by the armature tests: a clean director with a running scene, a
// scratch folder for export files, and a log capture.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace armature_test {

class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("armature-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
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
    bool anyContains(const std::string& part) const {
        for (const auto& line : lines_) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    engine::LogSink previous_;
    std::vector<std::string> lines_;
};

class ArmatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        engine::ArmatureDataManager::destroyInstance();
        director()->setOpenGLView(
            engine::GLView::createWithFrameSize("armature-test", engine::Size(640, 1136)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        director()->reset();
        engine::ArmatureDataManager::destroyInstance();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::ArmatureDataManager* manager() { return engine::ArmatureDataManager::getInstance(); }
    void runFrames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            director()->mainLoop(dt);
    }
    // Registers the text as an export file and returns its path.
    std::string registerExport(const std::string& name, const std::string& text) {
        const std::string path = folder.write(name, text);
        EXPECT_TRUE(manager()->addArmatureFileInfo(path)) << name;
        return path;
    }

    ScratchFolder folder;
    engine::Scene* scene = nullptr;
};

}  // namespace armature_test
