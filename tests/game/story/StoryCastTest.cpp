// The story's cast: which armature a cast id gives, and how a line's change
// of one side enters, leaves or replaces the figure standing there.

#include "StoryFixture.h"
#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// Makes a line with no text and no action, so the change of one side is all it does. `side` is the
// key, "leftCharacter" or "rightCharacter".
engine::ValueMap changeLine(const char* side, engine::Value change) {
    return lineOf({{side, std::move(change)}});
}

// Null both when the side is empty and when the tagged node is not an armature.
engine::Armature* figure(const Common* layer, int tag) {
    return dynamic_cast<engine::Armature*>(layer->storyPlayer().storyLayer->getChildByTag(tag));
}

// One row of the cast: the id, the armature it must give and the sprite sheet that must be loaded
// along with it.
struct CastCase {
    int castId;
    const char* armature;
    const char* sheet;
};

class StoryCastTableTest : public StoryTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(StoryCastTableTest, ACastIdGivesItsArmatureAndLoadsItsSheet) {
    const CastCase& c = GetParam();
    Common* layer = enter();
    engine::Armature* character = layer->getCharacter(c.castId, 1);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->getArmatureName(), c.armature);
    EXPECT_TRUE(character->hasData());
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(c.sheet));
    // Bottom centre, so a position on the stage is where the figure's feet stand.
    EXPECT_EQ(character->getAnchorPoint(), engine::Vec2(0.5f, 0));
    // getCharacter hands the figure over without a parent; putting it on the stage is a separate
    // step.
    EXPECT_EQ(character->getParent(), nullptr);
}

// Ids without a figure of their own (0, 13 and -1) fall back to cast 1. The sheet number cannot be
// derived from the id: 11 uses chara12 and 12 uses chara11.
INSTANTIATE_TEST_SUITE_P(Cast, StoryCastTableTest,
                         ::testing::Values(CastCase{0, "Jack", "layoutdata/chara01.plist"},
                                           CastCase{1, "Jack", "layoutdata/chara01.plist"},
                                           CastCase{13, "Jack", "layoutdata/chara01.plist"},
                                           CastCase{-1, "Jack", "layoutdata/chara01.plist"},
                                           CastCase{2, "Jasmin", "layoutdata/chara02.plist"},
                                           CastCase{10, "Rovelty", "layoutdata/chara10.plist"},
                                           CastCase{11, "Oddman", "layoutdata/chara12.plist"},
                                           CastCase{12, "Noah", "layoutdata/chara11.plist"}));

// The movement id is the face number written as text, so an armature needs a movement named after
// each face a scenario uses.
TEST_F(StoryTest, AFaceIdPlaysTheMovementOfThatNumber) {
    Common* layer = enter();
    EXPECT_EQ(layer->getCharacter(4, 3)->getAnimation()->getCurrentMovementID(), "3");
    EXPECT_EQ(layer->getCharacter(4, 1)->getAnimation()->getCurrentMovementID(), "1");
}

TEST_F(StoryTest, EnterFadesTheFigureInAtItsSideAndReplacesTheOneThere) {
    setScenario(TEST_SCENARIO, {changeLine("leftCharacter", character(1, 2, 2)),
                                changeLine("leftCharacter", character(1, 3, 1)),
                                changeLine("rightCharacter", character(1, 4, 1))});
    // Uses enter() and scenarioStart() instead of play(), whose 0.35 s would already have run the
    // fade and hidden the starting opacity of 0.
    Common* layer = enter();
    layer->scenarioStart(TEST_SCENARIO);
    engine::Armature* first = figure(layer, TAG_LEFT_CHARACTER);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getArmatureName(), "Jasmin");
    EXPECT_EQ(first->getPosition(), engine::Vec2(170, 200));
    EXPECT_EQ(first->getLocalZOrder(), 2);
    EXPECT_EQ(first->getOpacity(), 0);
    game.advance(0.35);
    EXPECT_EQ(first->getOpacity(), 255);

    tapStory();
    // The old figure is gone as soon as the new one enters; there is no cross-fade. From here on
    // `first` must not be used.
    engine::Armature* second = figure(layer, TAG_LEFT_CHARACTER);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getArmatureName(), "Belie");
    EXPECT_EQ(second->getOpacity(), 0);
    int left = 0;
    // Counts the children because getChildByTag returns a single match and would not reveal an old
    // figure left under the same tag.
    for (engine::Node* child : layer->storyPlayer().storyLayer->getChildren()) {
        left += child->getTag() == TAG_LEFT_CHARACTER ? 1 : 0;
    }
    EXPECT_EQ(left, 1);

    game.advance(0.35);
    tapStory();
    engine::Armature* right = figure(layer, TAG_RIGHT_CHARACTER);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getPosition(), engine::Vec2(520, 200));
    // The same pointer as before: a change on the right side leaves the left figure untouched.
    EXPECT_EQ(figure(layer, TAG_LEFT_CHARACTER), second);
}

// Action 2 leaves and action 3 replaces. Leaving needs no cast or face, so those lines carry just
// the action.
TEST_F(StoryTest, LeaveFadesOutThenRemovesAndReplaceIsAtOnce) {
    setScenario(
        TEST_SCENARIO,
        {changeLine("rightCharacter", character(1, 5, 1)),
         changeLine("rightCharacter", engine::Value(engine::ValueMap{{"actionId", engine::Value(2)}})),
         changeLine("rightCharacter", character(3, 6, 2)),
         changeLine("leftCharacter", engine::Value(engine::ValueMap{{"actionId", engine::Value(2)}}))});
    Common* layer = play(TEST_SCENARIO);
    tapStory();
    engine::Armature* leaving = figure(layer, TAG_RIGHT_CHARACTER);
    ASSERT_NE(leaving, nullptr);
    // At 0.1 s the figure is part way through its fade, and at 0.25 s it has been removed from the
    // stage, not merely made transparent.
    game.advance(0.1);
    EXPECT_GT(leaving->getOpacity(), 0);
    EXPECT_LT(leaving->getOpacity(), 255);
    game.advance(0.15);
    EXPECT_EQ(figure(layer, TAG_RIGHT_CHARACTER), nullptr);

    tapStory();
    // The side was emptied by the line before, so this also shows that a replace needs no figure
    // to replace. Opacity is 255 with no time advanced, where an enter would start at 0.
    engine::Armature* replaced = figure(layer, TAG_RIGHT_CHARACTER);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->getArmatureName(), "An");
    EXPECT_EQ(replaced->getOpacity(), 255);
    EXPECT_EQ(replaced->getAnimation()->getCurrentMovementID(), "2");

    tapStory();  // leave on an empty side does nothing
    EXPECT_EQ(figure(layer, TAG_LEFT_CHARACTER), nullptr);
    EXPECT_EQ(figure(layer, TAG_RIGHT_CHARACTER), replaced);
}

// The second line has no actionId and the third has 4, which is not a known action. In both cases
// the same armature must stay, still playing face 1, although the lines name other cast ids and
// one another face.
TEST_F(StoryTest, AChangeWithoutOrWithAnUnknownActionLeavesTheSideAlone) {
    setScenario(TEST_SCENARIO,
                {changeLine("leftCharacter", character(1, 7, 1)),
                 changeLine("leftCharacter", engine::Value(engine::ValueMap{{"charaId", engine::Value(8)},
                                                                            {"faceId", engine::Value(2)}})),
                 changeLine("leftCharacter", character(4, 9, 1))});
    Common* layer = play(TEST_SCENARIO);
    engine::Armature* standing = figure(layer, TAG_LEFT_CHARACTER);
    ASSERT_NE(standing, nullptr);
    tapStory();
    EXPECT_EQ(figure(layer, TAG_LEFT_CHARACTER), standing);
    EXPECT_EQ(standing->getAnimation()->getCurrentMovementID(), "1");
    tapStory();
    EXPECT_EQ(figure(layer, TAG_LEFT_CHARACTER), standing);
    // The change is still remembered even though it was not acted on, so leftCharacterLine can
    // name a different cast id (9) from the figure on the stage (7).
    EXPECT_EQ(layer->storyPlayer().leftCharacterLine.at("charaId").asInt(), 9);
}

// The change holds nothing but the action, so both the cast id and the face have to come from the
// defaults.
TEST_F(StoryTest, DefaultsAreCastOneAndFaceOne) {
    setScenario(TEST_SCENARIO, {changeLine("leftCharacter",
                                           engine::Value(engine::ValueMap{{"actionId", engine::Value(3)}}))});
    Common* layer = play(TEST_SCENARIO);
    engine::Armature* standing = figure(layer, TAG_LEFT_CHARACTER);
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->getArmatureName(), "Jack");
    EXPECT_EQ(standing->getAnimation()->getCurrentMovementID(), "1");
}

}  // namespace
