// The action words: the covers they put up and take down, the stage moves,
// when the story tap comes back, and the two words that go on by themselves.

#include "StoryFixture.h"
#include "engine/ui/Layout.h"

namespace {

// Builds a line that carries both a text and an action word, so the word runs while its line is on
// show.
engine::ValueMap act(const char* word, const char* contents = "...") {
    return lineOf({{"contents", text(contents)}, {"action", text(word)}});
}

// Puts a figure on each side in one line: cast 1 on the left and cast 2 on the right, both with
// action 1 (enter) and face 1.
engine::ValueMap enterBoth() {
    return lineOf({{"contents", text("Both.")},
                   {"leftCharacter", character(3, 1, 1)},
                   {"rightCharacter", character(3, 2, 1)}});
}

// Null when no cover is up. The tests look it up again after time has passed instead of keeping
// the pointer, because a finished word may have removed the node.
engine::Node* cover(const Common* layer) {
    return layer->storyPlayer().storyLayer->getChildByTag(TAG_COVER);
}

bool tapEnabled(const Common* layer) {
    return layer->storyPlayer().storyTapButton->isEnabled();
}

// The black picture lives in storyBackground, while the cover that hides its removal is a child of
// storyLayer. The swap happens under a fully opaque cover: at 0.45 s after the tap the cover is at
// 255 and the background is already empty. By 1.7 s the cover is gone and the next line is showing
// without another tap.
TEST_F(StoryTest, BlackThenHideBlackFadesOverTheBlackAndGoesOnByItself) {
    setScenario(TEST_SCENARIO,
                {act("black"), act("hide_black", "Gone."), lineOf({{"contents", text("After.")}})});
    Common* layer = play(TEST_SCENARIO);
    EXPECT_TRUE(tapEnabled(layer));
    ASSERT_EQ(layer->storyPlayer().storyBackground->getChildren().size(), 1u);
    const engine::Node* black = layer->storyPlayer().storyBackground->getChildren().front();
    EXPECT_EQ(black->getOpacity(), 255);
    EXPECT_EQ(black->getContentSize(), engine::Director::getInstance()->getWinSize());

    // Gives the first line time to finish, so that the single tap below moves on to hide_black.
    game.advance(1.0);
    tapStory();
    engine::Node* shade = cover(layer);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getLocalZOrder(), 99);
    EXPECT_FALSE(tapEnabled(layer));
    game.advance(0.45);
    EXPECT_EQ(shade->getOpacity(), 255);
    EXPECT_TRUE(layer->storyPlayer().storyBackground->getChildren().empty());
    game.advance(1.0);
    EXPECT_EQ(shownText(layer), "Gone.");
    game.advance(0.25);
    EXPECT_EQ(cover(layer), nullptr);
    EXPECT_TRUE(tapEnabled(layer));
    EXPECT_EQ(shownText(layer), "After.");
}

// The fade in leaves its cover standing, and the fade out needs that cover to work on, so the two
// words are played in this order in one scenario.
TEST_F(StoryTest, BlackFadeInAndOutGiveTheTapBackOnlyAfterEachFade) {
    setScenario(TEST_SCENARIO, {act("blackFadeIn"), act("blackFadeOut"), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    engine::Node* top = cover(layer);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getContentSize().height, 586);
    // Order 3 is above the figures, which stand at order 2, so this cover hides them too.
    EXPECT_EQ(top->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(top->getPositionY(), layer->storyPlayer().storyLayer->getContentSize().height);
    EXPECT_FALSE(tapEnabled(layer));
    game.advance(0.1);
    EXPECT_TRUE(tapEnabled(layer));  // the fade ran during play()'s 0.35 s; finish it
    game.advance(1.0);
    tapStory();
    tapStory();
    // The fade out has begun: the tap is off while the cover is still in place, and both change
    // within the next 0.45 s.
    EXPECT_FALSE(tapEnabled(layer));
    EXPECT_NE(cover(layer), nullptr);
    game.advance(0.45);
    EXPECT_EQ(cover(layer), nullptr);
    EXPECT_TRUE(tapEnabled(layer));
}

// Times add to the 0.35 s already run by play(). The first check is at 1.85 s, inside the wait,
// where the cover exists but is still transparent. The second is at 2.45 s, when the fade has
// ended.
TEST_F(StoryTest, DelayBlackFadeInWaitsTwoSecondsAndTheCoverStays) {
    setScenario(TEST_SCENARIO, {act("delayBlackFadeIn"), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    game.advance(1.5);
    EXPECT_EQ(cover(layer)->getOpacity(), 0);
    EXPECT_FALSE(tapEnabled(layer));
    game.advance(0.6);
    EXPECT_EQ(cover(layer)->getOpacity(), 255);
    EXPECT_TRUE(tapEnabled(layer));
}

// Unlike the fading words, this one never takes the tap away, and its cover is opaque from the
// start. Order 1 keeps it below the figures at order 2, and it has the full design height instead
// of 586.
TEST_F(StoryTest, BlackBgIsUpAtOnceBehindTheCharacters) {
    setScenario(TEST_SCENARIO, {enterBoth(), act("blackBg"), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    game.advance(1.0);
    tapStory();
    tapStory();
    ASSERT_NE(cover(layer), nullptr);
    EXPECT_TRUE(tapEnabled(layer));
    EXPECT_EQ(cover(layer)->getOpacity(), 255);
    EXPECT_EQ(cover(layer)->getLocalZOrder(), 1);
    EXPECT_EQ(cover(layer)->getContentSize().height, DESIGN_HEIGHT);
    EXPECT_LT(cover(layer)->getLocalZOrder(),
              layer->storyPlayer().storyLayer->getChildByTag(TAG_LEFT_CHARACTER)->getLocalZOrder());
}

// With play()'s 0.35 s included, the cover is opaque at 0.45 s, the tap is still off at 0.95 s,
// and by 1.45 s the cover has been removed and the tap is back.
TEST_F(StoryTest, BlackFadeInOutComesAndGoes) {
    setScenario(TEST_SCENARIO, {act("blackFadeInOut"), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    game.advance(0.1);
    EXPECT_EQ(cover(layer)->getOpacity(), 255);
    game.advance(0.5);
    EXPECT_FALSE(tapEnabled(layer));
    game.advance(0.5);
    EXPECT_EQ(cover(layer), nullptr);
    EXPECT_TRUE(tapEnabled(layer));
}

TEST_F(StoryTest, ShakeMovesTheWholeStageAndEndsWhereItStarted) {
    setScenario(TEST_SCENARIO, {enterBoth(), act("shake"), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    game.advance(1.0);
    // Taken after the entering fade and before the shake, as the reference for the end position.
    const engine::Vec2 start = layer->storyPlayer().storyLayer->getPosition();
    const engine::Vec2 figure =
        layer->storyPlayer().storyLayer->getChildByTag(TAG_LEFT_CHARACTER)->getPosition();
    tapStory();
    game.advance(0.1);
    EXPECT_NE(layer->storyPlayer().storyLayer->getPosition(), start);
    EXPECT_FALSE(tapEnabled(layer));
    game.advance(0.35);
    // The small tolerance allows for float rounding in the movement. The figure's position is
    // relative to the layer, so it can be compared exactly: the layer moves and the figure within
    // it does not.
    EXPECT_NEAR(layer->storyPlayer().storyLayer->getPositionX(), start.x, 0.01);
    EXPECT_NEAR(layer->storyPlayer().storyLayer->getPositionY(), start.y, 0.01);
    EXPECT_EQ(layer->storyPlayer().storyLayer->getChildByTag(TAG_LEFT_CHARACTER)->getPosition(), figure);
    EXPECT_TRUE(tapEnabled(layer));
}

// The figures rest at y 200. At 0.2 s they are near 250, the top of the first hop. At 0.7 s the
// second hop is still running, and at 0.85 s both hops are over and the tap is back.
TEST_F(StoryTest, JumpHopsBothCharactersTwice) {
    setScenario(TEST_SCENARIO, {enterBoth(), act("jump"), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    game.advance(1.0);
    tapStory();
    game.advance(0.2);
    EXPECT_NEAR(layer->storyPlayer().storyLayer->getChildByTag(TAG_LEFT_CHARACTER)->getPositionY(), 250, 1);
    EXPECT_NEAR(layer->storyPlayer().storyLayer->getChildByTag(TAG_RIGHT_CHARACTER)->getPositionY(), 250, 1);
    game.advance(0.5);
    EXPECT_FALSE(tapEnabled(layer));
    game.advance(0.15);
    EXPECT_TRUE(tapEnabled(layer));
    EXPECT_FLOAT_EQ(layer->storyPlayer().storyLayer->getChildByTag(TAG_LEFT_CHARACTER)->getPositionY(), 200);
}

// The flash is a child of the play layer, not of storyLayer, which is how it can lie over the
// whole story. The picture is in place at 0.55 s, while the flash is still up, and the flash is
// gone by 2.3 s. The word then goes on by itself, so "Fin." appears without a tap, and the picture
// stays behind it.
TEST_F(StoryTest, EndStillFlashesWhiteOverEverythingAndLeavesTheEndPicture) {
    setScenario(TEST_SCENARIO, {act("end_still"), lastLine("Fin.")});
    Common* layer = play(TEST_SCENARIO, SceneId::Home);
    engine::Node* flash = layer->getChildByName(STORY_FLASH_NAME);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getLocalZOrder(), 99);
    EXPECT_GT(flash->getLocalZOrder(), Z_STORY_LAYER);
    game.advance(0.2);
    ASSERT_EQ(layer->storyPlayer().storyBackground->getChildren().size(), 1u);
    const engine::Node* picture = layer->storyPlayer().storyBackground->getChildren().front();
    // Anchor (0, 1) is the top left corner, so the picture is placed by that corner.
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_FALSE(tapEnabled(layer));
    game.advance(1.3);
    EXPECT_NE(layer->getChildByName(STORY_FLASH_NAME), nullptr);
    game.advance(0.45);
    EXPECT_EQ(layer->getChildByName(STORY_FLASH_NAME), nullptr);
    EXPECT_TRUE(tapEnabled(layer));
    EXPECT_EQ(shownText(layer), "Fin.");
    EXPECT_EQ(layer->storyPlayer().storyBackground->getChildren().size(), 1u);
}

// Words the stage cannot carry out must not leave the story stuck on its line.
TEST_F(StoryTest, WordsWithNothingToWorkOnGiveTheTapBackAtOnce) {
    // Words are matched by case: "Shake" is unknown although "shake" works. "blackFadeOut" has no
    // cover to remove here and "jump" has no figures to move.
    for (const char* word : {"Shake", "sparkle", "blackFadeOut", "prologue_whiteout", "jump"}) {
        SCOPED_TRACE(word);
        setScenario(TEST_SCENARIO, {act(word), lastLine("End.")});
        Common* layer = play(TEST_SCENARIO);
        EXPECT_TRUE(tapEnabled(layer));
        EXPECT_EQ(cover(layer), nullptr);
        tapStory();
        game.advance(1.0);
        tapStory();
        // The remaining taps show that the story can still be played through: one reaches the last
        // line and the next closes the story.
        EXPECT_EQ(layer->getChildByTag(TAG_STORY_LAYER), nullptr);
    }
}

// The return of the tap must not depend on the left figure alone, or a jump with that side empty
// would lock the story.
TEST_F(StoryTest, JumpWithOnlyTheRightCharacterStillGivesTheTapBack) {
    setScenario(TEST_SCENARIO,
                {lineOf({{"rightCharacter", character(3, 2, 1)}}), act("jump"), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    tapStory();
    EXPECT_FALSE(tapEnabled(layer));
    game.advance(0.85);
    EXPECT_TRUE(tapEnabled(layer));
}

TEST_F(StoryTest, ATapWhileAWordRunsDoesNothing) {
    setScenario(TEST_SCENARIO, {act("blackFadeInOut"), lastLine("End.")});
    Common* layer = play(TEST_SCENARIO);
    game.advance(0.2);
    tapStory();
    tapStory();
    EXPECT_EQ(layer->storyPlayer().lineNumber, 2);
}

}  // namespace
