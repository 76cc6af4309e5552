// The class scene's frame: the tab bar, the background, the scroll view with
// its three grids stacked 30 apart, the grid buttons, and the story that
// follows a picture book on entry.

#include <string>

#include "ClassSceneFixture.h"
#include "core/SavedKeys.h"
#include "engine/events/NotificationCenter.h"

namespace {

// firstRowY is measured in the grid's own coordinates and lies 40 below the grid's top edge: the
// lamp grid is 350 high and starts its buttons at 310, the story grid is 630 high and starts them
// at 590.
struct GridCase {
    const char* grid;
    int buttons;
    float firstRowY;
};

// The cases carry names instead of pointers because test parameters are made before a scene
// exists. A name other than the first two gives the memo grid, so a further grid needs a branch of
// its own here.
engine::ui::Widget* gridOf(ClassScene* scene, const std::string& name) {
    if (name == "lampGrid") {
        return scene->lampGrid;
    }
    return name == "storyGrid" ? scene->storyGrid : scene->memoGrid;
}

}  // namespace

// This test calls the real factory, where the others build a RecordingClassScene through the
// fixture. The factory returns a scene whose single child is the layer, and one frame is run after
// replaceScene before anything is looked up. A new layer must start with no pending lamp and a
// price of 0.
TEST_F(ClassSceneTest, TheFactoryBuildsTheSceneUnderTheClassTab) {
    GameManager::getInstance()->sceneId = SceneId::Class;
    engine::Scene* scene = ClassScene::createScene();
    ASSERT_EQ(scene->getChildren().size(), 1u);
    auto* layer = dynamic_cast<ClassScene*>(scene->getChildren().front());
    ASSERT_NE(layer, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    game.advance(1.0 / 60);
    EXPECT_NE(game.find("footer/layoutFooter/btnChara"), nullptr);
    EXPECT_NE(layer->getChildByTag(TAG_HEADER), nullptr) << "a play scene has the header";
    EXPECT_EQ(layer->pendingLamp, ClassScene::NO_PENDING_LAMP);
    EXPECT_EQ(layer->pendingLampPrice, 0);
}

// The anchor is the top left corner, so a view placed at y 1136 with height 1136 - FOOTER_HEIGHT
// ends exactly at FOOTER_HEIGHT and leaves the tab bar uncovered.
TEST_F(ClassSceneTest, ScrollViewAndBackgroundSitUnderTheHeaderAboveTheTabBar) {
    ClassScene* scene = enterClassScene();
    ASSERT_NE(scene->scrollView, nullptr);
    EXPECT_EQ(scene->getChildByTag(TAG_SCROLL_VIEW), scene->scrollView);
    EXPECT_EQ(scene->scrollView->getLocalZOrder(), Z_CONTENT);
    EXPECT_EQ(scene->scrollView->getContentSize(), engine::Size(640, 1136 - FOOTER_HEIGHT));
    EXPECT_EQ(scene->scrollView->getInnerContainerSize(), engine::Size(640, ClassScene::CLASS_INNER_HEIGHT));
    EXPECT_EQ(scene->scrollView->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(scene->scrollView->getPosition(), engine::Vec2(0, 1136));

    engine::Node* background = scene->getChildByName("classBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), Z_CONTENT);
    EXPECT_EQ(background->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(background->getPositionY(), 1136);
    const auto& children = scene->getChildren();
    EXPECT_LT(std::find(children.begin(), children.end(), background),
              std::find(children.begin(), children.end(), scene->scrollView))
        << "added first, so at equal z the scroll view draws above it";
}

// Each top follows from the grid above it: 1639 - 350 - 30 = 1259 for the stories, then 1259 - 630
// - 30 = 599 for the memos. A change to one grid's height therefore moves the grids below it.
TEST_F(ClassSceneTest, EachGridTopIsThirtyBelowTheBottomOfTheGridAbove) {
    ClassScene* scene = enterClassScene();
    EXPECT_EQ(scene->lampGrid->getPositionY(), 1639);
    EXPECT_EQ(scene->storyGrid->getPositionY(), 1639 - 350 - 30);
    EXPECT_EQ(scene->memoGrid->getPositionY(), 1259 - 630 - 30);
    for (engine::ui::Widget* grid : {scene->lampGrid, scene->storyGrid, scene->memoGrid}) {
        EXPECT_EQ(grid->getParent(), scene->scrollView->getInnerContainer());
        EXPECT_EQ(grid->getLocalZOrder(), Z_BAR);
        EXPECT_EQ(grid->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_EQ(grid->getPositionX(), 0) << "x as the layout file gives it";
    }
    // With the anchor at the top, position minus height is the bottom edge, so the memo grid may
    // be at most 599 high before it leaves the container.
    EXPECT_GE(scene->memoGrid->getPositionY() - scene->memoGrid->getContentSize().height, 0)
        << "the three grids fit in the inner container";
}

class ClassGridTest : public ClassSceneTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ClassGridTest, ButtonsStandInRowsOfFourFromTheTopCentre) {
    ClassScene* scene = enterClassScene();
    engine::ui::Widget* grid = gridOf(scene, GetParam().grid);
    ASSERT_NE(grid, nullptr);
    int buttons = 0;
    for (engine::Node* child : grid->getChildren()) {
        buttons += dynamic_cast<engine::ui::Button*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(buttons, GetParam().buttons);
    for (int i = 0; i < GetParam().buttons; ++i) {
        engine::ui::Button* button = ClassScene::gridButton(grid, i);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0.5f, 1)) << i;
        // The row comes from integer division, taken before the cast. Button 5 of the lamp grid is
        // in column 1, row 1: x = 95 + 150 = 245 and y = 310 - 148 = 162.
        EXPECT_EQ(button->getPosition(),
                  engine::Vec2(95 + 150 * (i % 4), GetParam().firstRowY - 148 * static_cast<float>(i / 4)))
            << i;
        EXPECT_EQ(button->getLocalZOrder(), 0) << i;
    }
    EXPECT_EQ(ClassScene::gridButton(grid, GetParam().buttons), nullptr);
}

// The last argument names each test after its grid. GoogleTest accepts just letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Grids, ClassGridTest,
                         ::testing::Values(GridCase{"lampGrid", 8, 310}, GridCase{"storyGrid", 13, 590},
                                           GridCase{"memoGrid", 10, 450}),
                         [](const auto& info) { return std::string(info.param.grid); });

struct EntryCase {
    const char* name;
    bool recollectionFinished;
    bool epilogueFinished;
    std::vector<int> scenarios;
    bool epilogueStillSet;
};

class ClassEntryTest : public ClassSceneTest, public ::testing::WithParamInterface<EntryCase> {};

// One entry starts at most one story. With both flags set the recollection goes first and uses up
// its own flag, while the epilogue's flag stays set for a later build.
TEST_P(ClassEntryTest, APictureBookJustEndedStartsItsFollowUpOnce) {
    GameManager* manager = GameManager::getInstance();
    manager->recollectionFinished = GetParam().recollectionFinished;
    manager->epilogueFinished = GetParam().epilogueFinished;
    RecordingClassScene* scene = enterClassScene();
    EXPECT_EQ(scene->scenarios, GetParam().scenarios);
    EXPECT_FALSE(manager->recollectionFinished);
    EXPECT_EQ(manager->epilogueFinished, GetParam().epilogueStillSet);

    // Cleared by hand for the BothRecollectionFirst case, where the flag is still set and would
    // rightly start the epilogue's story on the second build.
    manager->epilogueFinished = false;
    RecordingClassScene* again = enterClassScene();
    EXPECT_TRUE(again->scenarios.empty()) << "the next build starts nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Stories, ClassEntryTest,
    ::testing::Values(EntryCase{"Neither", false, false, {}, false},
                      EntryCase{"AfterRecollection", true, false, {ScenarioId::AfterRecollection}, false},
                      EntryCase{"AfterEpilogue", false, true, {ScenarioId::AfterEpilogue}, false},
                      EntryCase{"BothRecollectionFirst", true, true, {ScenarioId::AfterRecollection}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The scene listens for "lamp_item", so it has to stop listening when it is destroyed, or the post
// would call into a freed layer. Unchanged money and level show that nobody acted on the event.
TEST_F(ClassSceneTest, ALampItemAfterTheSceneIsGoneReachesNoFreedObserver) {
    setLevel(1);
    enterClassScene();
    GameManager::getInstance()->sceneId = SceneId::Class;
    engine::Director::getInstance()->replaceScene(Common::createScene());
    game.advance(0.5);
    setGameMoney(100);
    engine::NotificationCenter::getInstance()->postNotification("lamp_item");
    EXPECT_EQ(gameMoney(), 100);
    EXPECT_EQ(store().getIntegerForKey("fecundity_level", 0), 1);
}
