#pragma once
// A launched game on a plain play scene of a chosen scene id, with the
// sheets the content dialogs draw from, the effects played and the shares
// handed to the host (read back from the debug lines).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

class ContentDialogTest : public GameTest {
protected:
    void SetUp() override {
        launchGame({.pastTutorial = false, .openingTalkSeen = false, .loadingSheet = false});
        for (const char* sheet : {"layoutdata/common/memo.plist", "layoutdata/common/memories.plist",
                                  "layoutdata/common/namelist_chara.plist"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        }
        captureLog();
    }

    // The new scene's layer, entered (one frame has run).
    Common* enter(int sceneId) { return enterPlayScene(sceneId); }

    void setCount(const std::string& count) { setText("current_count", count); }

    // The shares handed to the host so far, as "kind|image|text".
    std::vector<std::string> shares() const {
        const std::string mark = "Common: share kind ";
        std::vector<std::string> out;
        for (const std::string& line : log) {
            const size_t at = line.find(mark);
            if (at == std::string::npos)
                continue;
            // "Common: share kind K, image I, text "T""
            const std::string rest = line.substr(at + mark.size());
            const size_t comma = rest.find(", image ");
            const size_t text = rest.find(", text \"");
            out.push_back(rest.substr(0, comma) + "|" + rest.substr(comma + 8, text - comma - 8) + "|" +
                          rest.substr(text + 8, rest.size() - text - 9));
        }
        return out;
    }

    static engine::ui::Widget* widget(engine::Node* root, const std::string& name) {
        return engine::ui::Helper::seekWidgetByName(root, name);
    }
};
