#pragma once
// A launched game past its tutorial, running a plain play scene of the class
// tab, whose settings table the test gives scenarios of its own. Taps go
// through the real touch path onto the story's tap button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "story/StoryPlayer.h"

// A scenario id with no end action of its own: its end only closes the story.
constexpr int TEST_SCENARIO = 900;

inline engine::ValueMap lineOf(std::initializer_list<std::pair<const std::string, engine::Value>> keys) {
    return engine::ValueMap(keys);
}

inline engine::Value text(const char* s) {
    return engine::Value(s);
}

// The last line of a scenario, with its text.
inline engine::ValueMap lastLine(const char* contents) {
    return lineOf({{"contents", text(contents)}, {"finished", engine::Value(true)}});
}

inline engine::Value character(int actionId, int charaId, int faceId) {
    return engine::Value(engine::ValueMap{{"actionId", engine::Value(actionId)},
                                          {"charaId", engine::Value(charaId)},
                                          {"faceId", engine::Value(faceId)}});
}

class StoryTest : public GameTest {
protected:
    void SetUp() override { launchGame(); }

    // Lines numbered from 1 in the order given.
    static void setScenario(int id, const std::vector<engine::ValueMap>& lines) {
        engine::ValueMap scenario;
        for (size_t i = 0; i < lines.size(); ++i) {
            scenario[std::to_string(i + 1)] = engine::Value(lines[i]);
        }
        setScenarioMap(id, scenario);
    }
    static void setScenarioMap(int id, const engine::ValueMap& scenario) {
        engine::ValueMap& settings = GameManager::getInstance()->settings;
        engine::ValueMap section = settings["scenario"].asValueMap();
        section[std::to_string(id)] = engine::Value(scenario);
        settings["scenario"] = engine::Value(section);
    }

    // The play scene of sceneId, entered (one frame has run).
    Common* enter(int sceneId = SceneId::Class) { return enterPlayScene(sceneId); }

    // Starts scenario id on a fresh play scene, past the layer's fade-in.
    Common* play(int id, int sceneId = SceneId::Class) {
        Common* layer = enter(sceneId);
        layer->scenarioStart(id);
        game.advance(0.35);
        return layer;
    }

    void tapStory() { ASSERT_TRUE(game.tap("btnTap")); }

    // The line's label in the text box, or null when the box is empty.
    static engine::Label* lineLabel(const Common* layer) {
        if (layer->storyPlayer().textBox == nullptr || layer->storyPlayer().textBox->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<engine::Label*>(layer->storyPlayer().textBox->getChildren().front());
    }
    static std::string shownText(const Common* layer) {
        engine::Label* label = lineLabel(layer);
        return label != nullptr ? std::string(label->getString()) : "";
    }
    static bool allGlyphsShown(const Common* layer) {
        engine::Label* label = lineLabel(layer);
        for (int i = 0; label != nullptr && i < label->getStringLength(); ++i) {
            if (engine::Sprite* glyph = label->getLetter(i); glyph != nullptr && !glyph->isVisible()) {
                return false;
            }
        }
        return label != nullptr;
    }

    // Ids of the effects played, in order ("sounds/se27.wav" -> 27).
    static std::vector<int> effectsPlayed() {
        std::vector<int> ids;
        for (const engine::AudioCall& call : engine::AudioEngine::getRecord()) {
            if (call.kind == engine::AudioCall::Kind::PlayEffect) {
                const size_t at = call.path.rfind("se");
                ids.push_back(std::stoi(std::string(call.path.substr(at + 2))));
            }
        }
        return ids;
    }
};
