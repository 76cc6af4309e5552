#pragma once
// A launched game on a plain play scene, with the pages and mails handed to
// the host read back from the debug lines (no host runs in the tests).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

class MoreDialogTest : public GameTest {
protected:
    void SetUp() override {
        launchGame({.pastTutorial = false, .openingTalkSeen = false, .loadingSheet = false});
        captureLog();
        layer = enter(SceneId::Shop);
    }

    Common* enter(int sceneId) { return enterPlayScene(sceneId); }

    // The lines after `mark` in the log, in order.
    std::vector<std::string> logged(const std::string& mark) const {
        std::vector<std::string> out;
        for (const std::string& line : log) {
            const size_t at = line.find(mark);
            if (at != std::string::npos) {
                out.push_back(line.substr(at + mark.size()));
            }
        }
        return out;
    }
    std::vector<std::string> pages() const { return logged("Common: open page "); }
    std::vector<std::string> mails() const { return logged("Common: open mail to "); }

    int childrenTagged(int tag) const {
        const auto& children = layer->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [tag](engine::Node* child) { return child->getTag() == tag; }));
    }
    int childrenNamed(const std::string& name) const {
        const auto& children = layer->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [&](engine::Node* child) { return child->getName() == name; }));
    }

    // Taps a button by path once any pop-in has finished.
    void press(const std::string& path) {
        game.advance(0.3);
        ASSERT_TRUE(game.tap(path)) << path;
        game.advance(1.0 / 60);
    }

    Common* layer = nullptr;
};
