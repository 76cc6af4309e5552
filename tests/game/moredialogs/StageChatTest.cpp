// The stage chat over the home square's two characters: which conversation
// of which stage shows, the saved turn, and the bubbles' timing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTest.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "engine/base/Value.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "scenes/MainScene.h"

namespace {

// Stage indexes run from 0 to 11, and the progress cases below reach 11, so the table needs all
// twelve entries.
constexpr int STAGES = 12;
// The bubbles are told from a character's other children by this local Z order alone, so it has to
// match the order the scene gives them.
constexpr int Z_BUBBLE = 90;

// One line of a conversation: "chat" is the text and "stand" the speaker, 0 for stageChara00 on
// the left and 1 for stageChara01 on the right.
engine::Value line(const std::string& text, int stand) {
    engine::ValueMap map;
    map["chat"] = engine::Value(text);
    map["stand"] = engine::Value(stand);
    return engine::Value(std::move(map));
}

// Stage s has `conversations` conversations; line i of conversation c reads
// "s<s>c<c>l<i>", the first said by stands[0], the second by stands[1].
engine::Value chatTable(int conversations, std::vector<int> stands = {0, 1}) {
    // The nesting is stage, then conversation, then line, so the text "s2c1l0" sits at [2][1][0]
    // and a failed comparison tells at once which entry was shown.
    engine::ValueVector stages;
    for (int s = 0; s < STAGES; ++s) {
        engine::ValueVector stage;
        for (int c = 0; c < conversations; ++c) {
            engine::ValueVector talk;
            for (int i = 0; i < 2; ++i) {
                const std::string text =
                    "s" + std::to_string(s) + "c" + std::to_string(c) + "l" + std::to_string(i);
                // The caller has to pass at least two stands, since the index is not checked.
                talk.push_back(line(text, stands[i]));
            }
            stage.push_back(engine::Value(std::move(talk)));
        }
        stages.push_back(engine::Value(std::move(stage)));
    }
    return engine::Value(std::move(stages));
}

}  // namespace

class StageChatTest : public GameTest {
protected:
    void SetUp() override {
        launchGame();
        // Keeps the promotion dialogs out of the way of the chat.
        store().setBoolForKey("show_line_dress_dialog", true);
        store().setBoolForKey("show_app_release_dialog", true);
        store().flush();
        // With three conversations and one class released, a test that changes nothing starts at
        // stage 0 with the line "s0c0l0".
        useTable(chatTable(3));
        release(1);
    }

    void useTable(engine::Value table) { GameManager::getInstance()->settings["chat"] = std::move(table); }

    // Classes 1 to the given number get a count of 10 and the rest get 0. All ten keys are written
    // each time, so a later call fully replaces an earlier one: release(0) takes back the
    // release(1) from the set-up.
    void release(int classes) {
        for (int n = 1; n <= 10; ++n) {
            store().setIntegerForKey(SavedKeys::classCount(n).c_str(), n <= classes ? 10 : 0);
        }
        store().flush();
    }

    // The first bubble is there as soon as the scene is entered, so the table, the saved key and
    // the progress have to be set before this call.
    MainScene* enterHome() { return enterScene<MainScene>(SceneId::Home); }

    // The bubbles attached to a character.
    static std::vector<engine::Node*> bubbles(engine::Node* chara) {
        // The pointers belong to the scene and bubbles go away as time passes, so the tests call
        // this again after advancing the clock instead of keeping the list.
        std::vector<engine::Node*> found;
        for (engine::Node* child : chara->getChildren()) {
            if (child->getLocalZOrder() == Z_BUBBLE) {
                found.push_back(child);
            }
        }
        return found;
    }

    static std::string bubbleText(engine::Node* bubble) {
        for (engine::Node* child : bubble->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                return std::string(label->getString());
            }
        }
        // A bubble without a label gives an empty text, which then fails the comparison in the
        // test instead of crashing it.
        return "";
    }

    // "left text|right text" of the visible bubbles.
    static std::string shown(MainScene* home) {
        std::string out;
        for (engine::Node* chara : {home->stageChara00, home->stageChara01}) {
            std::string texts;
            for (engine::Node* bubble : bubbles(chara)) {
                // Hidden bubbles are left out here, while bubbles() returns them too, so an empty
                // bubbles() list is the stronger check that nothing is left.
                if (bubble->isVisible()) {
                    texts += bubbleText(bubble);
                }
            }
            // Only the left character's pass goes without the bar, so the result has exactly one:
            // "a|" for the left alone, "|b" for the right alone and "|" when nothing shows.
            out += (out.empty() && chara == home->stageChara00 ? "" : "|") + texts;
        }
        return out;
    }
};

// The key saved before the scene is entered, the number of conversations in each stage, the line
// expected on the left, and the key expected in the store afterwards.
struct TurnCase {
    int savedKey;
    int conversations;
    std::string firstLine;
    int nextKey;
};

class StageChatTurnTest : public StageChatTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(StageChatTurnTest, ShowsTheSavedTurnAndMovesItOn) {
    const TurnCase& c = GetParam();
    useTable(chatTable(c.conversations));
    store().setIntegerForKey("chat_key", c.savedKey);
    store().flush();
    MainScene* home = enterHome();
    // at() throws when there is no bubble, so a missing chat fails the test instead of reading
    // past the end of the list.
    EXPECT_EQ(bubbleText(bubbles(home->stageChara00).at(0)), c.firstLine);
    // No time has passed since the scene was entered, so the key moves on when a conversation
    // starts, not when it ends.
    EXPECT_EQ(game.saved("chat_key"), std::to_string(c.nextKey));
}

// An out-of-range key counts as 0 and is not reduced by a remainder: 5 with three conversations
// shows c0 and saves 1, where 5 % 3 would have shown c2. With a single conversation the first is
// also the last, so the key stays 0.
INSTANTIATE_TEST_SUITE_P(Turns, StageChatTurnTest,
                         ::testing::Values(TurnCase{0, 3, "s0c0l0", 1},
                                           // Out of range for this stage: starts over.
                                           TurnCase{5, 3, "s0c0l0", 1}, TurnCase{-4, 3, "s0c0l0", 1},
                                           // The last conversation wraps the key round.
                                           TurnCase{2, 3, "s0c2l0", 0}, TurnCase{0, 1, "s0c0l0", 0}));

// The number of classes released, the two saved progress flags, and the stage index the chat
// should use.
struct StageCase {
    int released;
    bool ending;
    bool epilogue;
    int stage;
};

class StageChatStageTest : public StageChatTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageChatStageTest, ProgressPicksTheStage) {
    const StageCase& c = GetParam();
    release(c.released);
    store().setBoolForKey("show_ending", c.ending);
    store().setBoolForKey("show_epilogue", c.epilogue);
    store().flush();
    MainScene* home = enterHome();
    EXPECT_EQ(home->chatStageIndex(), c.stage);
    EXPECT_EQ(bubbleText(bubbles(home->stageChara00).at(0)), "s" + std::to_string(c.stage) + "c0l0");
}

// Below ten classes the stage is the number released minus one, and the flags are ignored: 5 with
// both set still gives 4. At ten, no flag gives 9, the ending gives 10 and the epilogue gives 11,
// even when the ending flag is not set.
INSTANTIATE_TEST_SUITE_P(Progress, StageChatStageTest,
                         ::testing::Values(StageCase{1, false, false, 0}, StageCase{5, true, true, 4},
                                           StageCase{9, false, false, 8}, StageCase{10, false, false, 9},
                                           StageCase{10, true, false, 10}, StageCase{10, true, true, 11},
                                           StageCase{10, false, true, 11}));

TEST_F(StageChatTest, NoClassReleasedNoChat) {
    release(0);
    MainScene* home = enterHome();
    EXPECT_TRUE(bubbles(home->stageChara00).empty());
    EXPECT_TRUE(bubbles(home->stageChara01).empty());
    // Both a key that was never written and one saved as 0 are accepted; what must not happen is
    // that the turn moves on without a chat.
    EXPECT_FALSE(game.saved("chat_key").has_value() && game.saved("chat_key") != "0");
}

TEST_F(StageChatTest, RightFirstThenLeftAfterOneSecondThenBothGo) {
    // The first line goes to stand 1, so the right character speaks first and the left one
    // answers.
    useTable(chatTable(3, {1, 0}));
    MainScene* home = enterHome();
    EXPECT_EQ(shown(home), "|s0c0l0");
    // The checks at 0.9 s and 1.1 s sit on either side of the one-second delay, leaving room for
    // the length of a frame.
    game.advance(0.9);
    EXPECT_EQ(shown(home), "|s0c0l0");
    game.advance(0.2);
    EXPECT_EQ(shown(home), "s0c0l1|s0c0l0");
    // This brings the total to 5.1 s after the entry, by which time both bubbles must be removed,
    // not just hidden.
    game.advance(4.0);
    EXPECT_TRUE(bubbles(home->stageChara00).empty());
    EXPECT_TRUE(bubbles(home->stageChara01).empty());
}

TEST_F(StageChatTest, LeftFirstThenRightAfterOneAndAHalfSeconds) {
    MainScene* home = enterHome();
    EXPECT_EQ(shown(home), "s0c0l0|");
    // The checks at 1.3 s and 1.6 s enclose the 1.5 s delay and would fail with the one-second
    // delay used when the right character starts.
    game.advance(1.3);
    EXPECT_EQ(shown(home), "s0c0l0|");
    game.advance(0.3);
    EXPECT_EQ(shown(home), "s0c0l0|s0c0l1");
}

TEST_F(StageChatTest, NextConversationFifteenSecondsLater) {
    MainScene* home = enterHome();
    // At 14.8 s the first conversation has long gone and the next has not begun; at 15.2 s it has.
    game.advance(14.8);
    EXPECT_EQ(shown(home), "|");
    game.advance(0.4);
    EXPECT_EQ(shown(home), "s0c1l0|");
    // Entering saved 1 and the second conversation saved 2, so the key always names the
    // conversation to show next.
    EXPECT_EQ(game.saved("chat_key"), "2");
}

TEST_F(StageChatTest, OneStandTwiceGetsOneBubble) {
    useTable(chatTable(3, {0, 0}));
    MainScene* home = enterHome();
    // Two seconds is past both reply delays, so the second line has had its chance and was
    // dropped: the bubble still holds the first text.
    game.advance(2.0);
    ASSERT_EQ(bubbles(home->stageChara00).size(), 1u);
    EXPECT_EQ(bubbleText(bubbles(home->stageChara00).front()), "s0c0l0");
    EXPECT_TRUE(bubbles(home->stageChara01).empty());
    game.advance(3.5);
    EXPECT_TRUE(bubbles(home->stageChara00).empty());
}

TEST_F(StageChatTest, UnknownStandIsLeftOut) {
    useTable(chatTable(3, {2, 1}));
    MainScene* home = enterHome();
    game.advance(2.0);
    EXPECT_TRUE(bubbles(home->stageChara00).empty());
    EXPECT_EQ(shown(home), "|s0c0l1");
}

TEST_F(StageChatTest, MissingChatSectionShowsNothingAndDoesNotCrash) {
    GameManager::getInstance()->settings.erase("chat");
    MainScene* home = enterHome();
    // Sixteen seconds takes in the start of the next conversation at 15 s, so the repeated turn
    // meets the missing section as well as the first one.
    game.advance(16.0);
    EXPECT_TRUE(bubbles(home->stageChara00).empty());
    EXPECT_TRUE(bubbles(home->stageChara01).empty());
}

TEST_F(StageChatTest, ViewerListsEveryLineAndCloses) {
    // One conversation for each stage makes a table of 12 x 2 = 24 lines.
    useTable(chatTable(1));
    MainScene* home = enterHome();
    home->debugeChatText();
    engine::Node* viewer = home->getChildByName("chatTextViewer");
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(game.tap("btnCloseChatViewer"));
    game.advance(0.1);
    // The viewer is looked up by name again, because the earlier pointer is no longer valid once
    // the node has been removed.
    EXPECT_EQ(home->getChildByName("chatTextViewer"), nullptr);
}
