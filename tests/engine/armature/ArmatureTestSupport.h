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

#include "LogCapture.h"
#include "ScratchFolder.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace armature_test {

using test_common::LogCapture;
using test_common::ScratchFolder;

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
