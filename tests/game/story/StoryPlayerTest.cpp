// The story player: opening the layer, the typewriter and the taps that move
// through a scenario, and what each line key does.

#include <gmock/gmock.h>

#include "StoryFixture.h"
#include "app/PlayScene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Layout.h"

namespace {

using ::testing::ElementsAre;

// Writes scenarios into the game's settings, starts them by id on a play scene's layer, then taps
// or moves the clock and reads back the player's state, the nodes under the layer and the recorded
// audio calls. A scenario has to be stored before it is started. Text types out over time, so a
// tap either completes the current line or moves on, depending on whether textTyping still holds.
// The helper here builds a line with a text and a speaker but no end mark, so a scenario made only
// of such lines runs on past its last one.
engine::ValueMap says(const char* contents, int name) {
    return lineOf({{"contents", text(contents)}, {"name", engine::Value(name)}});
}

TEST_F(StoryTest, AScenarioTheTableLacksOpensNothingAndClearsThePendingStory) {
    Common* layer = enter();
    // A non-zero id is set first, so the 0 at the end proves that scenarioStart resets it even
    // when it finds no scenario.
    layer->pendingScenarioId = 7;
    layer->scenarioStart(4242);
    EXPECT_EQ(layer->getChildByTag(TAG_STORY_LAYER), nullptr);
    EXPECT_EQ(layer->pendingScenarioId, 0);
}

TEST_F(StoryTest, TheLayerFadesInOverTheSceneAndPlaysTheStoryMusic) {
    setScenario(TEST_SCENARIO, {lastLine("Hello.")});
    Common* layer = enter();
    // Drops the calls made while entering the scene, so music found below was started by
    // scenarioStart.
    engine::AudioEngine::clearRecord();
    layer->scenarioStart(TEST_SCENARIO);
    engine::Node* story = layer->getChildByTag(TAG_STORY_LAYER);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story, layer->storyPlayer().storyLayer);
    EXPECT_EQ(story->getLocalZOrder(), Z_STORY_LAYER);
    EXPECT_EQ(story->getOpacity(), 0);
    // The clock stands at 0.15 s here and at 0.35 s after the second step: first partway through
    // the fade, then past its end.
    game.advance(0.15);
    EXPECT_GT(story->getOpacity(), 0);
    EXPECT_LT(story->getOpacity(), 255);
    game.advance(0.2);
    EXPECT_EQ(story->getOpacity(), 255);
    bool storyMusic = false;
    for (const engine::AudioCall& call : engine::AudioEngine::getRecord()) {
        // Calls are or-ed together, so one match anywhere in the record is enough. Only the end of
        // the path is compared, and the call must also ask for looping.
        storyMusic |=
            call.kind == engine::AudioCall::Kind::PlayMusic && call.path.ends_with("bgm02.wav") && call.loop;
    }
    EXPECT_TRUE(storyMusic);
}

// A plain TEST with its own harness, because the window size goes in through the setup before the
// game launches. Each height gets a fresh launch.
TEST(StoryWindow, TheLayersTopEdgeLiesAtTheDesignHeightWhateverTheWindow) {
    for (float height : {1136.0f, 960.0f, 1400.0f}) {
        SCOPED_TRACE(height);
        GameHarness::Setup setup;
        setup.frame = engine::Size(640, height);
        GameHarness game(setup);
        game.launch();
        // A scenario maps line numbers, as text starting at "1", to lines, and the table maps
        // scenario ids, also as text, to scenarios.
        engine::ValueMap scenario{{"1", engine::Value(lastLine("Hello."))}};
        GameManager::getInstance()->settings["scenario"].asValueMap()[std::to_string(TEST_SCENARIO)] =
            engine::Value(scenario);
        GameManager::getInstance()->sceneId = SceneId::Class;
        engine::Scene* scene = PlayScene::createScene();
        auto* layer = dynamic_cast<Common*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game.advance(1.0 / 60);
        layer->scenarioStart(TEST_SCENARIO);
        const engine::Node* story = layer->storyPlayer().storyLayer;
        ASSERT_NE(story, nullptr);
        // The anchor is the top left corner, so the node's y position is the y of its top edge.
        // Without this check the next one would say nothing about the edge.
        EXPECT_EQ(story->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_FLOAT_EQ(story->getPositionY(), DESIGN_HEIGHT);
    }
}

TEST_F(StoryTest, TheTypewriterShowsGlyphIAtITimesATenthOfASecond) {
    // 30 characters: the last one shows 2.9 s after the line starts.
    setScenario(TEST_SCENARIO, {lastLine("abcdefghijklmnopqrstuvwxyz1234")});
    Common* layer = enter();
    layer->scenarioStart(TEST_SCENARIO);
    engine::Label* label = lineLabel(layer);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getStringLength(), 30);
    // No frame has run since the start, so even glyph 0, due at 0 s, is still hidden.
    EXPECT_FALSE(label->getLetter(0)->isVisible());
    game.advance(1.0 / 60);
    EXPECT_TRUE(label->getLetter(0)->isVisible());
    EXPECT_FALSE(label->getLetter(1)->isVisible());
    // Brings the clock to 2.85 s, between glyph 28 (due at 2.8 s) and glyph 29 (due at 2.9 s).
    game.advance(2.85 - 1.0 / 60);
    EXPECT_TRUE(label->getLetter(28)->isVisible());
    EXPECT_FALSE(label->getLetter(29)->isVisible());
    EXPECT_TRUE(layer->storyPlayer().textTyping);
    // At 2.95 s the last glyph is due, and textTyping drops along with its appearance.
    game.advance(0.1);
    EXPECT_TRUE(label->getLetter(29)->isVisible());
    EXPECT_FALSE(layer->storyPlayer().textTyping);
}

TEST_F(StoryTest, TheLineLabelFollowsTheTextBoxLayout) {
    setScenario(TEST_SCENARIO, {lastLine("Hello.")});
    Common* layer = play(TEST_SCENARIO);
    engine::Label* label = lineLabel(layer);
    ASSERT_NE(label, nullptr);
    const engine::Size box = layer->storyPlayer().textBox->getContentSize();
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 1));
    // y grows upwards, so with the top left anchor the text starts 80 to the right of the box's
    // left edge and 90 below its top.
    EXPECT_EQ(label->getPosition(), engine::Vec2(80, box.height - 90));
    // Widths are points of the screen, whatever the label's scale.
    EXPECT_NEAR(label->getDimensions().width * label->getScale(), box.width - 100, 0.01);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 98);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
}

TEST_F(StoryTest, ATapWhileTypingShowsTheWholeLineAndTheNextTapTheNextLine) {
    setScenario(TEST_SCENARIO, {says("A rather long first line.", 1), lastLine("Second.")});
    Common* layer = play(TEST_SCENARIO);
    ASSERT_TRUE(layer->storyPlayer().textTyping);
    // A tap during typing is used up by completing the line; it must not move on as well, or the
    // player would miss text.
    tapStory();
    EXPECT_FALSE(layer->storyPlayer().textTyping);
    EXPECT_TRUE(allGlyphsShown(layer));
    EXPECT_EQ(shownText(layer), "A rather long first line.");
    tapStory();
    EXPECT_EQ(shownText(layer), "Second.");
    EXPECT_EQ(layer->storyPlayer().lineNumber, 3);
}

TEST_F(StoryTest, OnTheLastLineATapWhileTypingOnlyShowsItAndOneMoreTapEnds) {
    setScenario(TEST_SCENARIO, {lastLine("The end of it all.")});
    Common* layer = play(TEST_SCENARIO);
    tapStory();
    // The end mark must not cut the text short: the layer is still there after the tap that
    // completes the line.
    EXPECT_NE(layer->getChildByTag(TAG_STORY_LAYER), nullptr);
    EXPECT_TRUE(allGlyphsShown(layer));
    tapStory();
    EXPECT_EQ(layer->getChildByTag(TAG_STORY_LAYER), nullptr);
}

TEST_F(StoryTest, ALineEndingInALineBreakStaysTypingUntilATap) {
    setScenario(TEST_SCENARIO, {says("Hi\n", 1), lastLine("Next.")});
    Common* layer = play(TEST_SCENARIO);
    // One second is far more than these three characters need, so the flag checked below is not
    // waiting for a glyph that is still due.
    game.advance(1.0);
    EXPECT_TRUE(allGlyphsShown(layer));
    EXPECT_TRUE(layer->storyPlayer().textTyping);
    // textTyping still holds, so this tap only ends the typing and the text stays the same. The
    // tap after it loads the next line.
    tapStory();
    EXPECT_EQ(shownText(layer), "Hi\n");
    tapStory();
    EXPECT_EQ(shownText(layer), "Next.");
}

TEST_F(StoryTest, LinesWithoutTextOrNameOrNumberShowAnEmptyBoxAndNoPlate) {
    // The map is built by hand because the test needs a gap in the numbering.
    engine::ValueMap scenario;
    scenario["1"] = engine::Value(says("Hi.", 1));
    scenario["2"] = engine::Value(lineOf({{"name", engine::Value(2)}}));
    // "3" is missing: an empty line.
    scenario["4"] = engine::Value(lastLine("Four."));
    setScenarioMap(TEST_SCENARIO, scenario);
    Common* layer = play(TEST_SCENARIO);
    EXPECT_TRUE(layer->storyPlayer().nameFrame->isVisible());
    EXPECT_NE(layer->storyPlayer().nameFrame->getChildByTag(TAG_NAME_PLATE), nullptr);
    // "Hi." is typed out after 0.2 s, so from here on each tap moves to the next line instead of
    // completing this one.
    game.advance(1.0);

    tapStory();  // line 2: a plate, no text
    EXPECT_EQ(lineLabel(layer), nullptr);
    // A line without "contents" leaves lineText as it was, so lineText alone does not tell what is
    // on screen; the missing label does.
    EXPECT_EQ(layer->storyPlayer().lineText, "Hi.");
    EXPECT_FALSE(layer->storyPlayer().textTyping);
    EXPECT_TRUE(layer->storyPlayer().nameFrame->isVisible());
    EXPECT_EQ(layer->storyPlayer().nameFrame->getChildren().size(), 1u);

    tapStory();  // line 3: nothing at all
    EXPECT_EQ(lineLabel(layer), nullptr);
    EXPECT_FALSE(layer->storyPlayer().nameFrame->isVisible());
    EXPECT_EQ(layer->storyPlayer().nameFrame->getChildByTag(TAG_NAME_PLATE), nullptr);
    EXPECT_TRUE(layer->storyPlayer().scenarioLine.empty());

    tapStory();
    EXPECT_EQ(shownText(layer), "Four.");
}

TEST_F(StoryTest, TheNamePlateIsTheFrameTheNameListNames) {
    setScenario(TEST_SCENARIO, {says("Hi.", 3)});
    Common* layer = play(TEST_SCENARIO);
    auto* plate =
        dynamic_cast<engine::Sprite*>(layer->storyPlayer().nameFrame->getChildByTag(TAG_NAME_PLATE));
    ASSERT_NE(plate, nullptr);
    // The cache is asked for the name under which the plate's frame is registered; speaker 3 leads
    // to plate 03.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().getNameOfSpriteFrame(plate->getSpriteFrame()),
              "name_plate_03.png");
    EXPECT_EQ(plate->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(plate->getPosition(), engine::Vec2(15, 0));
    EXPECT_EQ(plate->getLocalZOrder(), 1);
}

TEST_F(StoryTest, ASpeakerWithoutANamePlateShowsAnEmptyFrame) {
    setScenario(TEST_SCENARIO, {says("Who?", 77)});
    Common* layer = play(TEST_SCENARIO);
    // An unknown speaker differs from no speaker at all: the frame stays visible here, while a
    // line without "name" hides it.
    EXPECT_TRUE(layer->storyPlayer().nameFrame->isVisible());
    EXPECT_EQ(layer->storyPlayer().nameFrame->getChildByTag(TAG_NAME_PLATE), nullptr);
}

TEST_F(StoryTest, BackgroundTrueFalseOrAbsentSetsOrKeepsThePicturesOpacity) {
    // The four lines take the opacity through 255 (true), 255 (absent, so kept) and 0 (false).
    // They carry no text, so one tap is enough to leave each.
    setScenario(TEST_SCENARIO, {lineOf({{"background", engine::Value(true)}}), lineOf({}),
                                lineOf({{"background", engine::Value(false)}}), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    auto* stage = dynamic_cast<engine::ui::Layout*>(layer->storyPlayer().storyLayer);
    ASSERT_NE(stage, nullptr);
    // This is the opacity of the background picture, separate from the opacity of the layer
    // itself, which the fade-in changes.
    EXPECT_EQ(stage->getBackGroundImageOpacity(), 255);
    tapStory();
    EXPECT_EQ(stage->getBackGroundImageOpacity(), 255);
    tapStory();
    EXPECT_EQ(stage->getBackGroundImageOpacity(), 0);
}

TEST_F(StoryTest, SoundKeysPlayAndStopInTheirOrder) {
    setScenario(TEST_SCENARIO, {lineOf({{"playSeId", engine::Value(27)}, {"playSeId2", engine::Value(28)}}),
                                lineOf({{"playLoopSeId", engine::Value(26)}}),
                                lineOf({{"stopSeId", engine::Value(26)}, {"playBgmId", engine::Value(4)}}),
                                lineOf({{"stopBgm", engine::Value(false)}}), lastLine("End.")});
    Common* layer = enter();
    engine::AudioEngine::clearRecord();
    layer->scenarioStart(TEST_SCENARIO);
    // ElementsAre also checks order and length: "playSeId" sounds before "playSeId2" and no other
    // effect is played.
    EXPECT_THAT(effectsPlayed(), ElementsAre(27, 28));

    tapStory();
    const engine::AudioCall& loop = engine::AudioEngine::getRecord().back();
    EXPECT_EQ(loop.kind, engine::AudioCall::Kind::PlayEffect);
    EXPECT_TRUE(loop.path.ends_with("se26.wav"));
    EXPECT_TRUE(loop.loop);

    engine::AudioEngine::clearRecord();
    tapStory();
    bool stopped = false;
    bool music = false;
    for (const engine::AudioCall& call : engine::AudioEngine::getRecord()) {
        stopped |= call.kind == engine::AudioCall::Kind::StopEffect && call.handle == loop.handle;
        music |=
            call.kind == engine::AudioCall::Kind::PlayMusic && call.path.ends_with("bgm04.wav") && call.loop;
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(music);

    engine::AudioEngine::clearRecord();
    tapStory();  // "stopBgm" false still stops the music
    ASSERT_FALSE(engine::AudioEngine::getRecord().empty());
    EXPECT_EQ(engine::AudioEngine::getRecord().back().kind, engine::AudioCall::Kind::StopMusic);
}

TEST_F(StoryTest, WithoutFinishedTheScenarioNeverEnds) {
    setScenario(TEST_SCENARIO, {says("Only line.", 1)});
    Common* layer = play(TEST_SCENARIO);
    for (int i = 0; i < 4; ++i) {
        // Two seconds let the ten characters type out, so each of the four taps moves on.
        // lineNumber goes from 2 after the start to 6, and the lines past the first are empty.
        game.advance(2.0);
        tapStory();
    }
    EXPECT_NE(layer->getChildByTag(TAG_STORY_LAYER), nullptr);
    EXPECT_EQ(lineLabel(layer), nullptr);
    EXPECT_EQ(layer->storyPlayer().lineNumber, 6);
}

TEST_F(StoryTest, AStoryStartedOverAnOpenOneTakesItsPlace) {
    setScenario(TEST_SCENARIO, {says("First story.", 1)});
    setScenario(TEST_SCENARIO + 1, {lastLine("Second story.")});
    Common* layer = play(TEST_SCENARIO);
    // The first story is still open at this point; nothing has closed it.
    layer->scenarioStart(TEST_SCENARIO + 1);
    game.advance(0.35);
    int layers = 0;
    for (engine::Node* child : layer->getChildren()) {
        // Counting is needed because getChildByTag returns a single node and would not reveal a
        // second layer with the same tag.
        layers += child->getTag() == TAG_STORY_LAYER ? 1 : 0;
    }
    EXPECT_EQ(layers, 1);
    // Only 0.35 s have passed and the 13 characters need 1.2 s, so the first tap completes the
    // line and the second ends the story.
    tapStory();
    tapStory();
    EXPECT_EQ(layer->getChildByTag(TAG_STORY_LAYER), nullptr);
}

TEST_F(StoryTest, DamagedScenarioDataShowsEmptyLinesInsteadOfFailing) {
    engine::ValueMap scenario;
    scenario["1"] = engine::Value("not a line");
    scenario["2"] = engine::Value(lineOf({{"leftCharacter", engine::Value(5)}}));
    scenario["3"] = engine::Value(lastLine("Still here."));
    setScenarioMap(TEST_SCENARIO, scenario);
    Common* layer = play(TEST_SCENARIO);
    EXPECT_EQ(lineLabel(layer), nullptr);
    tapStory();
    EXPECT_EQ(layer->storyPlayer().storyLayer->getChildByTag(TAG_LEFT_CHARACTER), nullptr);
    tapStory();
    EXPECT_EQ(shownText(layer), "Still here.");

    // Here the whole scenario is a number instead of a map of lines. It is handled like an id the
    // table lacks: the pending id goes back to 0.
    GameManager::getInstance()->settings["scenario"].asValueMap()["901"] = engine::Value(12);
    layer->pendingScenarioId = 3;
    layer->scenarioStart(901);
    EXPECT_EQ(layer->pendingScenarioId, 0);
}

}  // namespace
