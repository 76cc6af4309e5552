// The story replay and memo grids: which buttons the saved flags open, what a
// press starts, the picture-book replays, and the story guard.

#include <string>
#include <vector>

#include "ClassSceneFixture.h"
#include "core/SavedKeys.h"

namespace {

// A button counts as open by its normal image alone, so the tests read what the grid draws and not
// the flags it was built from. Renaming box_on.png would make each open button look closed here.
bool isOpened(engine::ui::Button* button) {
    return button->getNormalImageName() == "box_on.png";
}

// The indexes of the opened buttons of a grid.
std::vector<int> openedButtons(engine::ui::Widget* grid, int buttons) {
    // The indexes come out in ascending order, so tests compare them with sorted lists. An empty
    // list means that no button is open.
    std::vector<int> opened;
    for (int i = 0; i < buttons; ++i) {
        if (isOpened(ClassScene::gridButton(grid, i))) {
            opened.push_back(i);
        }
    }
    return opened;
}

}  // namespace

TEST_F(ClassSceneTest, AFreshGameShowsOnlyThePrologueOpenOnceItHasBeenSeen) {
    ClassScene* scene = enterClassScene();
    EXPECT_TRUE(openedButtons(scene->storyGrid, ClassScene::STORY_BUTTONS).empty());
    EXPECT_TRUE(openedButtons(scene->memoGrid, ClassScene::MEMO_BUTTONS).empty());
    // A locked button still carries an icon, hatena.png, so a missing icon is a failure and not
    // the sign of a lock. The ASSERT comes first because the next line dereferences the icon.
    engine::ui::Button* locked = ClassScene::gridButton(scene->storyGrid, 0);
    ASSERT_NE(buttonIcon(locked), nullptr);
    EXPECT_EQ(buttonIcon(locked)->getSpriteFrameName(), "hatena.png");

    // The flag is saved before the scene is entered again, and the grids are then read from the
    // newly returned scene, since the buttons are expected to follow the flags found on entry.
    store().setBoolForKey("show_prologue", true);
    store().flush();
    scene = enterClassScene();
    EXPECT_EQ(openedButtons(scene->storyGrid, ClassScene::STORY_BUTTONS), std::vector<int>{0});
}

TEST_F(ClassSceneTest, EachSeenStoryOpensItsOwnButtonWithItsIcon) {
    // In the story grid a class story sits at the index of its class number, so flags 1 and 10
    // open buttons 1 and 10. The ending and epilogue flags add 11 and 12, and index 0 stays shut
    // because show_prologue is not set.
    store().setBoolForKey(SavedKeys::showClassScenario(1).c_str(), true);
    store().setBoolForKey(SavedKeys::showClassScenario(10).c_str(), true);
    store().setBoolForKey("show_ending", true);
    store().setBoolForKey("show_epilogue", true);
    store().flush();
    ClassScene* scene = enterClassScene();
    EXPECT_EQ(openedButtons(scene->storyGrid, ClassScene::STORY_BUTTONS), (std::vector<int>{1, 10, 11, 12}));
    for (int i : {1, 10, 11, 12}) {
        engine::ui::Button* button = ClassScene::gridButton(scene->storyGrid, i);
        // A single child means that the story's icon takes the place of the lock icon and is not
        // laid over it.
        EXPECT_EQ(button->getChildrenCount(), 1u) << i;
        ASSERT_NE(buttonIcon(button), nullptr) << i;
        EXPECT_EQ(buttonIcon(button)->getSpriteFrameName(), indexedName("chara_icon_%02d.png", i));
        EXPECT_EQ(buttonIcon(button)->getPosition(), engine::Vec2(button->getContentSize().width * 0.5f,
                                                                  button->getContentSize().height * 0.5f));
        EXPECT_FALSE(button->isCascadeOpacityEnabled());
    }
}

TEST_F(ClassSceneTest, AMemoOpensWithItsClassReleaseOrForEveryClassAfterAReincarnation) {
    store().setBoolForKey(SavedKeys::classRelease(1).c_str(), true);
    store().setBoolForKey(SavedKeys::classRelease(4).c_str(), true);
    store().flush();
    ClassScene* scene = enterClassScene();
    // The memo grid has no prologue in front, so its indexes run one below the class number:
    // classes 1 and 4 open buttons 0 and 3, and button 3 shows icon 04.
    EXPECT_EQ(openedButtons(scene->memoGrid, ClassScene::MEMO_BUTTONS), (std::vector<int>{0, 3}));
    EXPECT_EQ(buttonIcon(ClassScene::gridButton(scene->memoGrid, 3))->getSpriteFrameName(),
              "chara_icon_04.png");

    store().setIntegerForKey("reincarnation", 1);
    store().flush();
    scene = enterClassScene();
    // Two release flags are still the only ones saved, so the other eight memos can owe their
    // opening to the reincarnation count alone.
    EXPECT_EQ(openedButtons(scene->memoGrid, ClassScene::MEMO_BUTTONS).size(), 10u);
}

// A story button and the scenario id its press must start. The two agree for class stories, while
// the ending has an id of its own. The prologue and epilogue are missing here because they open
// picture books, which PictureBookReplayTest covers.
struct StoryPressCase {
    int button;
    int scenario;
};

class StoryPressTest : public ClassSceneTest, public ::testing::WithParamInterface<StoryPressCase> {};

TEST_P(StoryPressTest, AnOpenedStoryButtonStartsItsScenario) {
    store().setBoolForKey(SavedKeys::showClassScenario(1).c_str(), true);
    store().setBoolForKey(SavedKeys::showClassScenario(7).c_str(), true);
    store().setBoolForKey("show_ending", true);
    store().flush();
    RecordingClassScene* scene = enterClassScene();
    // The count is taken after the scene has been entered, so that sounds played earlier do not
    // matter and the press must add exactly one.
    const int presses = effectPlays(21);
    tapGridButton(scene, scene->storyGrid, GetParam().button);
    EXPECT_EQ(scene->scenarios, std::vector<int>{GetParam().scenario});
    EXPECT_EQ(effectPlays(21), presses + 1);
    // The button must be back at full size once the tap is over, or it would stay visibly changed
    // after its press effect.
    EXPECT_EQ(ClassScene::gridButton(scene->storyGrid, GetParam().button)->getScaleX(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryPressTest,
                         ::testing::Values(StoryPressCase{1, 1}, StoryPressCase{7, 7},
                                           StoryPressCase{ClassScene::ENDING_BUTTON, ScenarioId::Ending}),
                         [](const auto& info) { return "Button" + std::to_string(info.param.button); });

TEST_F(ClassSceneTest, ALockedStoryOrMemoButtonStartsNothing) {
    // Story 2 is opened so that the tap on its locked neighbour 3 also catches an index that is
    // off by one. No class release and no reincarnation is saved, which keeps memo 0 locked.
    store().setBoolForKey(SavedKeys::showClassScenario(2).c_str(), true);
    store().flush();
    RecordingClassScene* scene = enterClassScene();
    tapGridButton(scene, scene->storyGrid, 3);
    tapGridButton(scene, scene->memoGrid, 0);
    EXPECT_TRUE(scene->scenarios.empty());
    EXPECT_TRUE(scene->memos.empty());
}

TEST_F(ClassSceneTest, AnOpenedMemoButtonOpensItsClassMemo) {
    store().setIntegerForKey("reincarnation", 2);
    store().flush();
    RecordingClassScene* scene = enterClassScene();
    tapGridButton(scene, scene->memoGrid, 9);
    tapGridButton(scene, scene->memoGrid, 0);
    // The memo receives the class number, not the button index: 9 becomes 10 and 0 becomes 1, in
    // the order of the presses.
    EXPECT_EQ(scene->memos, (std::vector<int>{10, 1}));
}

// The scene as the class tab builds it, without the recording: the memo
// button's press reaches the memo dialog itself.
TEST_F(ClassSceneTest, TheMemoButtonOpensTheMemoDialog) {
    store().setBoolForKey(SavedKeys::classRelease(1).c_str(), true);
    store().flush();
    // The id is set before createScene because a play scene is built under the id that the game
    // manager holds at that moment.
    GameManager::getInstance()->sceneId = SceneId::Class;
    engine::Scene* built = ClassScene::createScene();
    auto* scene = dynamic_cast<ClassScene*>(built->getChildren().front());
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(built);
    // A replaced scene takes over on the next frame, so one frame has to run before the button can
    // be tapped.
    game.advance(1.0 / 60);
    tapGridButton(scene, scene->memoGrid, 0);
    game.advance(0.5);
    EXPECT_NE(scene->getChildByName("dialogMemo"), nullptr);
}

TEST_F(ClassSceneTest, StoryAndMemoButtonsDoNothingWhileAStoryPlays) {
    store().setBoolForKey(SavedKeys::showClassScenario(2).c_str(), true);
    store().setBoolForKey("show_prologue", true);
    store().setIntegerForKey("reincarnation", 1);
    store().flush();
    RecordingClassScene* scene = enterClassScene(true);
    // A bare node under the story layer's tag is enough to stand for a playing story. All three
    // buttons tapped below are open by their saved flags, so a refusal can come only from this
    // node, and it must not even play the press sound.
    scene->addChild(engine::Node::create(), Z_STORY_LAYER, TAG_STORY_LAYER);
    const int presses = effectPlays(21);
    tapGridButton(scene, scene->storyGrid, 2);
    tapGridButton(scene, scene->storyGrid, 0);
    tapGridButton(scene, scene->memoGrid, 4);
    EXPECT_TRUE(scene->scenarios.empty());
    EXPECT_TRUE(scene->books.empty());
    EXPECT_TRUE(scene->memos.empty());
    EXPECT_EQ(effectPlays(21), presses);
}

// A picture-book button with the saved flag that opens it.
struct BookCase {
    int button;
    const char* seenKey;
};

class PictureBookReplayTest : public ClassSceneTest, public ::testing::WithParamInterface<BookCase> {};

TEST_P(PictureBookReplayTest, ThePictureBookReplacesTheSceneAndReturnsHere) {
    store().setBoolForKey(GetParam().seenKey, true);
    store().flush();
    RecordingClassScene* scene = enterClassScene(true);
    tapGridButton(scene, scene->storyGrid, GetParam().button);
    tapGridButton(scene, scene->storyGrid, GetParam().button);
    EXPECT_EQ(scene->books, std::vector<int>{GetParam().button})
        << "a second press during the fade starts no book";
    // Both ids are the values recorded when the book was asked for. They must be set by then, not
    // after the fade, so that the book already knows where to return.
    EXPECT_EQ(scene->sceneIdAtBook, SceneId::Story);
    EXPECT_EQ(scene->returnSceneIdAtBook, SceneId::Class);
    engine::Scene* book = scene->book;
    game.advance(0.7);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), book);
}

INSTANTIATE_TEST_SUITE_P(Books, PictureBookReplayTest,
                         ::testing::Values(BookCase{ClassScene::PROLOGUE_BUTTON, "show_prologue"},
                                           BookCase{ClassScene::EPILOGUE_BUTTON, "show_epilogue"}),
                         [](const auto& info) { return "Button" + std::to_string(info.param.button); });

TEST_F(ClassSceneTest, WithoutAPictureBookTheSceneAndItsIdStay) {
    store().setBoolForKey("show_prologue", true);
    store().flush();
    // Home differs from the Class id that a replay would store, so a return id that was changed
    // and not put back shows up below.
    GameManager::getInstance()->storyReturnSceneId = SceneId::Home;
    RecordingClassScene* scene = enterClassScene(false);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    tapGridButton(scene, scene->storyGrid, ClassScene::PROLOGUE_BUTTON);
    // The book was asked for once and none was supplied. The press must then leave both ids and
    // the running scene as they were, even after the time a fade would take.
    EXPECT_EQ(scene->books, std::vector<int>{ClassScene::PROLOGUE_BUTTON});
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Class);
    EXPECT_EQ(GameManager::getInstance()->storyReturnSceneId, SceneId::Home);
    game.advance(0.7);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), running);
}
