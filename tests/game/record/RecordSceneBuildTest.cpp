/*
 * Builds the record scene and checks the stacking of its panels and how the new game, ranking and
 * promotion buttons answer. Saved flags and counts are written before enterRecord, since the scene
 * takes the state of its buttons from them. Taps go by button name, and their outcome is read from
 * the scene's children, the log and the number of effects played. Those numbers start from zero
 * because RecordTest clears the audio record in SetUp.
 */
#include <string>

#include "RecordFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

using RecordSceneBuildTest = RecordTest;

TEST_F(RecordSceneBuildTest, PanelsHangFromTheTopOneUnderAnother) {
    RecordScene* record = enterRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getChildByTag(RecordScene::TAG_SCROLL_VIEW), record->scrollView);
    // The content is 1804 high in a view of 1036, and the first panel starts 100 below its top, at
    // 1704.
    EXPECT_FLOAT_EQ(record->scrollView->getInnerContainerSize().height, 1804);
    EXPECT_FLOAT_EQ(record->scrollView->getContentSize().height, 1136 - 100);

    EXPECT_FLOAT_EQ(record->sharePanel->getPositionY(), 1704);
    // A panel's position is its top edge, so its bottom is y minus height; each panel is then
    // checked against the one above it.
    auto bottom = [](engine::ui::Widget* panel) {
        return panel->getPositionY() - panel->getContentSize().height;
    };
    // The notice panel touches the share panel; the rest keep a gap of 20.
    EXPECT_FLOAT_EQ(record->noticePanel->getPositionY(), bottom(record->sharePanel));
    EXPECT_FLOAT_EQ(record->diaryPanel->getPositionY(), bottom(record->noticePanel) - 20);
    EXPECT_FLOAT_EQ(record->completePanel->getPositionY(), bottom(record->diaryPanel) - 20);
    EXPECT_FLOAT_EQ(record->statusPanel->getPositionY(), bottom(record->completePanel) - 20);
    EXPECT_GE(bottom(record->statusPanel), 0) << "every panel fits in the scroll view";
    for (engine::ui::Widget* panel : {record->sharePanel, record->noticePanel, record->diaryPanel,
                                      record->completePanel, record->statusPanel}) {
        // The panels must hang in the inner container, as children of that scroll along with it.
        EXPECT_EQ(panel->getParent(), record->scrollView->getInnerContainer());
        EXPECT_EQ(panel->getLocalZOrder(), Z_BAR);
    }
    EXPECT_NE(record->getChildByTag(TAG_FOOTER), nullptr) << "the tab bar";
}

// The saved "reincarnation_possible" flag and whether the button should then be enabled.
struct NewGameCase {
    bool possible;
    bool enabled;
};

class NewGameButtonTest : public RecordTest, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGameButtonTest, IsGreyAndInertUntilTheEndingAllowsIt) {
    setBool("reincarnation_possible", GetParam().possible);
    RecordScene* record = enterRecord();
    ASSERT_NE(record->newGameButton, nullptr);
    EXPECT_EQ(record->newGameButton->isEnabled(), GetParam().enabled);
    const engine::Color3B colour = record->newGameButton->getColor();
    if (GetParam().enabled) {
        EXPECT_EQ(colour, engine::Color3B::WHITE);
    } else {
        EXPECT_EQ(colour, engine::Color3B(100, 100, 100));
        // A grey colour alone would not prove the button inert, so it is tapped as well.
        game.tap("btnNewGame");
        EXPECT_EQ(record->getChildByTag(TAG_CONFIRM_DIALOG), nullptr) << "an inert button opens nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Flag, NewGameButtonTest,
                         ::testing::Values(NewGameCase{false, false}, NewGameCase{true, true}));

TEST_F(RecordSceneBuildTest, NewGameAsksOnceForConfirmation) {
    setBool("reincarnation_possible", true);
    RecordScene* record = enterRecord();
    game.tap("btnNewGame");
    EXPECT_EQ(effectPlays(21), 1);
    ASSERT_NE(record->getChildByTag(TAG_CONFIRM_DIALOG), nullptr);
    // A second press while the question is open does not stack another one.
    record->onNewGameButton(record->newGameButton, engine::ui::Widget::TouchEventType::ENDED);
    // The second press calls the handler directly, so it gets there even if the open dialog would
    // take a tap. It must leave before adding a dialog and before playing its effect, which is why
    // effect 21 still counts one.
    int confirms = 0;
    for (engine::Node* child : record->getChildren()) {
        confirms += child->getTag() == TAG_CONFIRM_DIALOG ? 1 : 0;
    }
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(effectPlays(21), 1);
}

// Which saved states open the ranking: every class released, or one
// reincarnation, whatever the classes are since.
struct RankingCase {
    // Also becomes the name of the test case, with its blanks replaced.
    const char* what;
    int released;
    int reincarnations;
    bool open;
};

class RankingTest : public RecordTest, public ::testing::WithParamInterface<RankingCase> {};

TEST_P(RankingTest, ScoresAreSentAndTheButtonAnswersByTheCondition) {
    const RankingCase& c = GetParam();
    releaseClasses(c.released);
    setInt("reincarnation", c.reincarnations);
    // The scores are sent while the scene is entered, so the capture has to start before that.
    LogCapture log;
    RecordScene* record = enterRecord();
    EXPECT_EQ(record->isRankingOpen(), c.open);
    EXPECT_EQ(log.count("LobiInterface: send ranking fecundity"), c.open ? 1 : 0);
    EXPECT_EQ(log.count("LobiInterface: send ranking reincarnation"), c.open ? 1 : 0);

    // The button reacts in both states: open, it plays effect 21 and presents the ranking; closed,
    // it plays effect 22 and sets modalOpen.
    game.tap("btnRanking");
    if (c.open) {
        EXPECT_EQ(effectPlays(21), 1);
        EXPECT_EQ(effectPlays(22), 0);
        EXPECT_EQ(log.count("LobiInterface: present ranking"), 1);
        EXPECT_FALSE(record->modalOpen);
    } else {
        EXPECT_EQ(effectPlays(22), 1);
        EXPECT_EQ(effectPlays(21), 0);
        EXPECT_EQ(log.count("LobiInterface: present ranking"), 0);
        EXPECT_TRUE(record->modalOpen) << "the notice that the ranking is closed";
    }
}

// Nine and ten classes lie on either side of the limit. The third case has one class only, so
// nothing but the reincarnation can open the ranking there.
INSTANTIATE_TEST_SUITE_P(Conditions, RankingTest,
                         ::testing::Values(RankingCase{"nine classes", 9, 0, false},
                                           RankingCase{"ten classes", 10, 0, true},
                                           RankingCase{"reincarnated with one class", 1, 1, true},
                                           RankingCase{"nothing yet", 0, 0, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, so "nine classes" becomes "nine_classes".
                             std::string name = info.param.what;
                             for (char& ch : name) {
                                 if (ch == ' ')
                                     ch = '_';
                             }
                             return name;
                         });

TEST_F(RecordSceneBuildTest, EveryVisitSubmitsTheScoresAgain) {
    releaseClasses(10);
    LogCapture log;
    enterRecord();
    enterRecord();
    // One capture spans both entries; a count of 1 would mean that the scores go out only once per
    // launch.
    EXPECT_EQ(log.count("LobiInterface: send ranking fecundity"), 2);
}

// Watches the promotion dialogs the notice panel's buttons open.
class WatchedRecordScene : public RecordScene {
public:
    // Counting in place of building the dialog leaves nothing on top of the buttons, so the same
    // one can be tapped twice in a row.
    void createBookPrDialog() override { ++bookDialogs; }
    void createLinePrDialog() override { ++lineDialogs; }
    int bookDialogs = 0;
    int lineDialogs = 0;
};

TEST_F(RecordSceneBuildTest, PromotionButtonsOpenTheirDialogsWithoutASoundOfTheirOwn) {
    // enterRecord builds a plain RecordScene, so the steps of entering are done by hand for the
    // watching subclass.
    GameManager::getInstance()->sceneId = SceneId::Record;
    engine::Scene* scene = Common::createScene();
    auto* record = new WatchedRecordScene();
    ASSERT_TRUE(record->init());
    record->autorelease();
    scene->addChild(record);
    engine::Director::getInstance()->replaceScene(scene);
    // Lets the director run a frame with the new scene before the first tap.
    game.advance(1.0 / 60);

    game.tap("btnBook");
    game.tap("btnLineCreator");
    game.tap("btnLineCreator");
    EXPECT_EQ(record->bookDialogs, 1);
    EXPECT_EQ(record->lineDialogs, 2);
    // The three effects are summed, so a single play of any of them fails the test.
    EXPECT_EQ(effectPlays(21) + effectPlays(20) + effectPlays(22), 0);
}

}  // namespace
