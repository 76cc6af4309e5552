#pragma once
// The story player of one scene layer: a layer over the scene that plays one
// scenario of the settings table line by line, with the speaker's name plate,
// the cast on either side of the stage, the sounds and stage effects of each
// line, and the scenario's end. Every Common owns one; Common's story
// operations (scenarioStart, updateScenario, ...) hand over to it.
//
// It builds on the layer it plays on (its dialogs, music, guests and saved
// state), so it sits a floor above common/, which never includes it.
//
// Its parts: StoryPlayer.cpp (opening, lines, typewriter, taps),
// StoryPlayerCast.cpp, StoryPlayerActions.cpp (action words) and
// StoryPlayerEndings.cpp (what follows the last line).

#include <string>

#include "core/GameTypes.h"
#include "engine/base/Value.h"

class Common;

namespace engine {
class Armature;
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

// Nodes the player keeps inside the story layer and its name frame.
constexpr int TAG_NAME_PLATE = 1006;
constexpr int TAG_LEFT_CHARACTER = 1007;
constexpr int TAG_RIGHT_CHARACTER = 1008;
constexpr int TAG_COVER = 26;
// A child a story layout may carry; the fade-out words take it away.
constexpr int TAG_LAYOUT_COVER = 25;
constexpr const char* SCENARIO_LAYOUT_FILE = "layoutdata/ScenarioLayer.json";
constexpr const char* SCENARIO_SHEET = "layoutdata/story/scenario.plist";
// The typewriter shows one glyph per this many seconds.
constexpr float STORY_GLYPH_SECONDS = 0.1f;
// The white flash of the ending picture lies on the scene layer, above the story.
constexpr const char* STORY_FLASH_NAME = "storyFlash";

class StoryPlayer {
public:
    // The stage is the layer the story layer goes on; it outlives the player.
    explicit StoryPlayer(Common& stage);
    StoryPlayer(const StoryPlayer&) = delete;
    StoryPlayer& operator=(const StoryPlayer&) = delete;

    // Opens the story layer for scenario id and shows its first line; without
    // such a scenario in the table, clears the layer's pendingScenarioId.
    void scenarioStart(int id);
    // Shows line lineNumber and moves lineNumber on.
    void updateScenario();
    // Types lineText out, one glyph every STORY_GLYPH_SECONDS.
    void showText();
    // Shows lineText whole at once.
    void showTextAll();
    // Puts speaker id's name plate into the name frame.
    void changeSpeaker(int id);
    int getScenarioLineHeight(float size);
    // A touch that ended on the story's tap button.
    void onScenarioTap();
    // The stage figure of a cast id playing a face, not yet added anywhere.
    static engine::Armature* getCharacter(int castId, int faceId);
    // A line's "leftCharacter" / "rightCharacter" change on that side.
    void changeCharacter(const engine::ValueMap& change, bool leftSide);
    // Runs an action word; the story tap comes back when its effect is over.
    void playScenarioAction(const std::string& word);
    // What follows the last line of scenario id.
    void runScenarioEnd(int id);
    // Takes the story layer off the scene; the scene goes on.
    void closeStory();
    // Writes sceneId, builds that scene and fades over to it.
    void switchSceneAfterStory(int sceneId, float fadeSeconds);
    // The scene a story end goes to, from the scene registry: home, the flower
    // scene or the Recollection; any other id gets the plain play scene.
    static engine::Scene* createSceneAfterStory(int sceneId);

    // The open story (its widgets are null once it is closed); the values
    // stay after the end until the next scenarioStart.
    engine::ui::Widget* storyLayer = nullptr;
    engine::ui::Widget* storyBackground = nullptr;
    engine::ui::Button* storyTapButton = nullptr;
    engine::ui::Widget* nameFrame = nullptr;
    engine::ui::Widget* textBox = nullptr;
    int scenarioId = ScenarioId::OpeningTalk;
    engine::ValueMap scenarioLines;
    engine::ValueMap scenarioLine;
    engine::ValueMap leftCharacterLine;
    engine::ValueMap rightCharacterLine;
    int lineNumber = 1;
    std::string lineText;
    bool textTyping = false;
    bool scenarioFinished = false;

private:
    Common& stage_;
};
