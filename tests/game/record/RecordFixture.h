#pragma once
// A launched game, after the tutorial, with the record scene built on the
// saved state a test writes first, as the record tab builds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "scenes/RecordScene.h"

// Collects the log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        previousLevel_ = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        previous_ =
            engine::setLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() {
        engine::setLogSink(previous_);
        engine::setLogLevel(previousLevel_);
    }
    int count(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
};

class RecordTest : public GameTest {
protected:
    void SetUp() override {
        launchGame();
        engine::AudioEngine::clearRecord();
    }

    void TearDown() override { engine::Random::clearQueue(); }

    // Classes 1 to n with one member each.
    void releaseClasses(int n) {
        for (int c = 1; c <= n; ++c) {
            setInt(indexedName("class%02d_count", c), 1);
        }
    }
    // The visit record n, as the guest visits write it.
    void addVisit(int n, int classNumber, const std::string& date) {
        setInt(indexedName("guest_class_item_%02d", n), classNumber);
        setText(indexedName("guest_datetime_%02d", n), date);
        setInt("raid_count", n);
    }

    // Builds the record scene and runs it until its entry has finished.
    RecordScene* enterRecord() { return enterScene<RecordScene>(SceneId::Record); }

    static std::string labelText(engine::Node* parent, int tag) {
        auto* label = dynamic_cast<engine::Label*>(parent->getChildByTag(tag));
        return label != nullptr ? std::string(label->getString()) : "<no label>";
    }
    // The labels tagged `tag` in `parent`, in the order they were added.
    static std::vector<engine::Label*> labels(engine::Node* parent, int tag) {
        std::vector<engine::Label*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (child->getTag() == tag) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) {
                    found.push_back(label);
                }
            }
        }
        return found;
    }
};
