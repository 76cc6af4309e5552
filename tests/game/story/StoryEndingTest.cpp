// What the tap after each scenario's last line does to the saved progress,
// the tutorial and the scene.

#include "StoryFixture.h"
#include "core/SavedKeys.h"
#include "scenes/MainScene.h"

namespace {

// Runs a scenario to its end and then reads the results from the saved store, GameManager and the
// running layer. State stays in the store between plays within one test, so loops reset a flag or
// count on the earlier value.
class StoryEndingTest : public StoryTest {
protected:
    // Plays a one-line scenario id to its end from a scene of sceneId.
    Common* playToEnd(int id, int sceneId = SceneId::Class) {
        // A single line that is already the last one and has no text, so one tap is enough to set
        // off the end action.
        setScenario(id, {lastLine()});
        Common* layer = play(id, sceneId);
        tapStory();
        return layer;
    }
    // Hides the fixture's lastLine(const char*) inside this class, so tests here can only call the
    // version without text.
    static engine::ValueMap lastLine() { return lineOf({{"finished", engine::Value(true)}}); }
    // A key that was never written reads as false, the same as one set to false.
    bool flag(const std::string& key) { return store().getBoolForKey(key.c_str(), false); }
    void setFlag(const std::string& key, bool value) {
        store().setBoolForKey(key.c_str(), value);
        store().flush();
    }
    static bool storyOpen(const Common* layer) { return layer->getChildByTag(TAG_STORY_LAYER) != nullptr; }
    static bool tutorialPageOpen(const Common* layer) {
        return layer->getChildByName(TUTORIAL_DIALOG_NAME) != nullptr;
    }
    // Runs the fade of a scene switch to its end.
    void finishFade() { game.advance(2.0); }
};

TEST_F(StoryEndingTest, TheOpeningTalkSetsTheCountTo150AndOpensTutorialPage1) {
    setFlag("tutorial_end", false);
    setFlag("show_opening_talk", false);
    // Starts both counts at other values, so that 150 can only come from the end of the talk. They
    // are stored as text, hence the string comparison.
    store().setStringForKey("current_count", "98765");
    store().setStringForKey("total_count", "123456");
    store().flush();
    Common* layer = playToEnd(ScenarioId::OpeningTalk, SceneId::Home);
    EXPECT_TRUE(flag("show_opening_talk"));
    EXPECT_EQ(store().getStringForKey("current_count", ""), "150");
    EXPECT_EQ(store().getStringForKey("total_count", ""), "150");
    EXPECT_FALSE(storyOpen(layer));
    EXPECT_TRUE(tutorialPageOpen(layer));
    EXPECT_EQ(layer->tutorialPage, 1);
}

TEST_F(StoryEndingTest, ClassStoryOneOpensTutorialPage6OnlyDuringTheTutorial) {
    for (bool tutorialOver : {false, true}) {
        SCOPED_TRACE(tutorialOver);
        setFlag("tutorial_end", tutorialOver);
        // Cleared in each round, because the first round sets it and the second would otherwise
        // pass without writing anything.
        setFlag(SavedKeys::showClassScenario(1), false);
        Common* layer = playToEnd(ScenarioId::ClassStory1);
        EXPECT_TRUE(flag(SavedKeys::showClassScenario(1)));
        EXPECT_EQ(tutorialPageOpen(layer), !tutorialOver);
        EXPECT_FALSE(storyOpen(layer));
    }
}

TEST_F(StoryEndingTest, ClassStoriesTwoToNineMarkOnlyTheirOwnStorySeen) {
    for (int n = 2; n <= 9; ++n) {
        SCOPED_TRACE(n);
        Common* layer = playToEnd(n);
        EXPECT_FALSE(storyOpen(layer));
        for (int m = 1; m <= CLASS_COUNT; ++m) {
            // The flags add up over the rounds: after n = 4, stories 2, 3 and 4 are seen and the
            // others are not. Story 1 is never played here and must stay unseen.
            EXPECT_EQ(flag(SavedKeys::showClassScenario(m)), m >= 2 && m <= n) << m;
        }
    }
}

TEST_F(StoryEndingTest, ClassStoryTenLeadsToTheRecollectionAndRemembersWhereFrom) {
    for (int from : {SceneId::Class, SceneId::Home}) {
        SCOPED_TRACE(from);
        playToEnd(ScenarioId::ClassStory10, from);
        EXPECT_EQ(GameManager::getInstance()->storyReturnSceneId, from);
        EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Story);
        // Story 10 is not marked seen at this point; that waits for the scenario played after the
        // recollection.
        EXPECT_FALSE(flag(SavedKeys::showClassScenario(10)));
        // The ids above change at once, but the scene itself is switched by a fade. It has to
        // finish before the next round enters a scene.
        finishFade();
        EXPECT_NE(runningLayer(), nullptr);
    }
}

TEST_F(StoryEndingTest, AfterTheRecollectionStoryTenCountsAsSeen) {
    Common* layer = playToEnd(ScenarioId::AfterRecollection);
    EXPECT_TRUE(flag(SavedKeys::showClassScenario(10)));
    EXPECT_FALSE(storyOpen(layer));
}

TEST_F(StoryEndingTest, TheTutorialStoryMovesTheTutorialOnAndRebuildsHome) {
    setFlag("tutorial_end", false);
    // Set before the scene is entered, since the home scene looks at the step when it chooses its
    // entry story.
    GameManager::getInstance()->tutorialStep = TutorialStep::GuestVisit;
    // Class story 1 is the home scene's entry story at this step: give it nothing to play.
    GameManager::getInstance()->settings["scenario"].asValueMap().erase("1");
    Common* before = playToEnd(ScenarioId::TutorialStory, SceneId::Home);
    EXPECT_EQ(GameManager::getInstance()->tutorialStep, TutorialStep::StoryDone);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
    finishFade();
    Common* after = runningLayer();
    // The scene id is Home both before and after, so a different layer is what proves the rebuild.
    EXPECT_NE(after, before);
    EXPECT_NE(dynamic_cast<MainScene*>(after), nullptr);
}

TEST_F(StoryEndingTest, TheFlowerTutorialStoryOpensItsDialog) {
    Common* layer = playToEnd(ScenarioId::FlowerTutorial, SceneId::Flower);
    EXPECT_FALSE(storyOpen(layer));
    // The flower tutorial dialog is a pop-up.
    int popups = 0;
    // The dialog is recognized by its z order alone. Exactly one match also rules out its being
    // opened twice.
    for (engine::Node* child : layer->getChildren()) {
        popups += child->getLocalZOrder() == Z_POPUP ? 1 : 0;
    }
    EXPECT_EQ(popups, 1);
}

TEST_F(StoryEndingTest, TheFirstEndingUnlocksReincarnationAndRebuildsHome) {
    Common* layer = playToEnd(ScenarioId::Ending, SceneId::Home);
    EXPECT_TRUE(flag("show_ending"));
    EXPECT_TRUE(flag("reincarnation_possible"));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
    finishFade();
    // After the fade the old layer is compared by address only and must not be dereferenced, as
    // the scene switch may have freed it.
    EXPECT_NE(runningLayer(), layer);
    EXPECT_NE(dynamic_cast<MainScene*>(runningLayer()), nullptr);
}

TEST_F(StoryEndingTest, AReplayOfTheEndingOnlyClosesTheStory) {
    setFlag("show_ending", true);
    // Set to false so that a replay which unlocked it again would show.
    setFlag("reincarnation_possible", false);
    Common* layer = playToEnd(ScenarioId::Ending, SceneId::Class);
    EXPECT_FALSE(storyOpen(layer));
    EXPECT_FALSE(flag("reincarnation_possible"));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Class);
    finishFade();
    // The same layer still runs after the time a scene fade would take, so no switch was started.
    EXPECT_EQ(runningLayer(), layer);
}

// The second play relies on show_epilogue left set by the first. Both start from the class scene,
// so the differing scene ids come from that flag alone.
TEST_F(StoryEndingTest, TheFirstEpilogueEndGoesToTheFlowerAndAReplayOnlyCloses) {
    playToEnd(ScenarioId::AfterEpilogue);
    EXPECT_TRUE(flag("show_epilogue"));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Flower);
    finishFade();

    Common* layer = playToEnd(ScenarioId::AfterEpilogue);
    EXPECT_FALSE(storyOpen(layer));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Class);
}

TEST_F(StoryEndingTest, TheEndTapIsTakenOnceAndTheSceneMusicComesBack) {
    // ClassStory1 + 4 has to equal 5, the id started below.
    setScenario(ScenarioId::ClassStory1 + 4, {lastLine()});
    Common* layer = play(5);
    // Entering the scene may already have started its music, so the record is emptied to count
    // only what the closing tap plays.
    engine::AudioEngine::clearRecord();
    tapStory();
    EXPECT_FALSE(storyOpen(layer));
    // The player drops its pointer as well, so nothing can reach the removed layer through it.
    EXPECT_EQ(layer->storyPlayer().storyLayer, nullptr);
    bool sceneMusic = false;
    for (const engine::AudioCall& call : engine::AudioEngine::getRecord()) {
        sceneMusic |= call.kind == engine::AudioCall::Kind::PlayMusic && call.path.ends_with("bgm01.wav");
    }
    EXPECT_TRUE(sceneMusic);
}

}  // namespace
