// Where each book goes when it ends or is skipped, and what it leaves behind
// for the next scene: the saved "seen" keys and the follow-up flags.

#include <optional>
#include <ostream>
#include <string>

#include "PictureBookFixture.h"
#include "core/Sounds.h"
#include "scenes/ClassScene.h"
#include "scenes/FlowerScene.h"
#include "scenes/MainScene.h"
#include "story/StoryPlayer.h"

namespace {

// These totals match tapsToEnd in the paging test; a page or text added to a book changes both
// places.
constexpr int PROLOGUE_TAPS = 21;
constexpr int EPILOGUE_TAPS = 16;
constexpr int RECOLLECTION_TAPS = 61;
// Marks rows in which neither follow-up story may start; it is never compared with a scenario id
// itself.
constexpr int NO_FOLLOW_UP = -1;

// Taps that play a book from entry to its leaving tap.
int tapsOf(Book book) {
    switch (book) {
        case Book::Prologue:
            return PROLOGUE_TAPS;
        case Book::Epilogue:
            return EPILOGUE_TAPS;
        case Book::Recollection:
            return RECOLLECTION_TAPS;
    }
    return 0;
}

// One way through a book: how it is entered, whether it is skipped or played out, and what must
// hold in the scene that follows.
struct ReturnCase {
    const char* name;
    Book book;
    int returnSceneId;
    bool skip;
    int nextSceneId;
    // The saved key the book writes, and what it holds afterwards (nothing: unwritten).
    const char* seenKey;
    std::optional<std::string> seenValue;
    // The story the next scene starts on entry because the book was played to
    // its end; NO_FOLLOW_UP after a skip or a book without one.
    int followUpScenario;
};

void PrintTo(const ReturnCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureBookReturn : public PictureBookTest, public ::testing::WithParamInterface<ReturnCase> {};

// Follows one exit from entry into the next scene. The order matters: the saved key is read before
// the book is entered, the target scene id right after the exit, and the flags once the next scene
// is up.
TEST_P(PictureBookReturn, LeavesForTheSceneItWasOpenedFromWithItsFlags) {
    const ReturnCase& c = GetParam();
    if (c.skip) {
        // Replays: the skip button shows.
        setBool("show_prologue", true);
        setBool("show_epilogue", true);
        setBool("show_class_scenario10", true);
        setBool("show_recollection", true);
    }
    // Read after the replay keys are set, so for a skipped book this is the value just written and
    // not an empty one.
    const std::optional<std::string> seenBefore = game.saved(c.seenKey);
    PictureBook* book = enter(c.book, c.returnSceneId);
    if (c.skip) {
        // Skips from the middle of the book, with some texts already shown, rather than from its
        // opening screen.
        tapPage(3);
        // Compared as a difference, so that plays counted earlier do not matter; the press must
        // add exactly one.
        const int pressesBefore = effectPlays(21);
        ASSERT_TRUE(game.tap(PictureBook::SKIP_BUTTON));
        EXPECT_EQ(effectPlays(21), pressesBefore + 1);
    } else {
        tapPage(tapsOf(c.book));
    }
    EXPECT_TRUE(book->isLeaving());
    // The target is chosen when leaving starts, before the fade has brought up the next scene.
    EXPECT_EQ(GameManager::getInstance()->sceneId, c.nextSceneId);
    engine::Node* next = finishFade();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, book);
    // Checks that the layer on screen really is the one the id promises. The rows use just these
    // three ids, so no default is needed.
    switch (c.nextSceneId) {
        case SceneId::Home:
            EXPECT_NE(dynamic_cast<MainScene*>(next), nullptr);
            break;
        case SceneId::Class:
            EXPECT_NE(dynamic_cast<ClassScene*>(next), nullptr);
            break;
        case SceneId::Flower:
            EXPECT_NE(dynamic_cast<FlowerScene*>(next), nullptr);
            break;
    }
    // A row without a value demands that the key stay as it was. In EpilogueSkipReturnsToClass,
    // for example, show_epilogue was set above and must come out unchanged.
    EXPECT_EQ(game.saved(c.seenKey), c.seenValue ? c.seenValue : seenBefore);
    // The next scene has taken the book's flag over.
    EXPECT_FALSE(GameManager::getInstance()->recollectionFinished);
    EXPECT_FALSE(GameManager::getInstance()->epilogueFinished);
    // The layer is not null here, thanks to the ASSERT above, and the scenes in the table are all
    // expected to be a Common.
    const int started = dynamic_cast<Common*>(next)->storyPlayer().scenarioId;
    if (c.followUpScenario != NO_FOLLOW_UP) {
        EXPECT_EQ(started, c.followUpScenario);
    } else {
        // The next scene may start a story of its own, so the check is not that nothing started
        // but that neither follow-up did.
        EXPECT_NE(started, ScenarioId::AfterRecollection);
        EXPECT_NE(started, ScenarioId::AfterEpilogue);
    }
}

// In these rows the seen key is written exactly where the book goes on to Home; a return to Class
// or Flower leaves it alone. A follow-up story takes a recollection or epilogue played to its end:
// the prologue has none, and a skip never starts one.
INSTANTIATE_TEST_SUITE_P(
    Books, PictureBookReturn,
    ::testing::Values(
        // A first run: storyReturnSceneId was never written.
        ReturnCase{"PrologueFirstRunGoesHome", Book::Prologue, SceneId::Launch, false, SceneId::Home,
                   "show_prologue", "1", NO_FOLLOW_UP},
        ReturnCase{"PrologueReplayReturnsToClassWritingNothing", Book::Prologue, SceneId::Class, false,
                   SceneId::Class, "show_prologue", std::nullopt, NO_FOLLOW_UP},
        ReturnCase{"PrologueSkipGoesHome", Book::Prologue, SceneId::Home, true, SceneId::Home,
                   "show_prologue", "1", NO_FOLLOW_UP},
        ReturnCase{"PrologueSkipReturnsToClass", Book::Prologue, SceneId::Class, true, SceneId::Class,
                   "show_prologue", std::nullopt, NO_FOLLOW_UP},
        ReturnCase{"RecollectionFromHomeGoesHome", Book::Recollection, SceneId::Home, false, SceneId::Home,
                   "show_recollection", "1", ScenarioId::AfterRecollection},
        ReturnCase{"RecollectionFromClassReturnsToClass", Book::Recollection, SceneId::Class, false,
                   SceneId::Class, "show_recollection", std::nullopt, ScenarioId::AfterRecollection},
        ReturnCase{"RecollectionSkipStartsNoFollowUp", Book::Recollection, SceneId::Home, true, SceneId::Home,
                   "show_recollection", "1", NO_FOLLOW_UP},
        ReturnCase{"EpilogueFromFlowerReturnsToFlower", Book::Epilogue, SceneId::Flower, false,
                   SceneId::Flower, "show_epilogue", std::nullopt, ScenarioId::AfterEpilogue},
        ReturnCase{"EpilogueFromClassReturnsToClass", Book::Epilogue, SceneId::Class, false, SceneId::Class,
                   "show_epilogue", std::nullopt, ScenarioId::AfterEpilogue},
        ReturnCase{"EpilogueSkipStartsNoFollowUp", Book::Epilogue, SceneId::Flower, true, SceneId::Flower,
                   "show_epilogue", std::nullopt, NO_FOLLOW_UP},
        ReturnCase{"EpilogueSkipReturnsToClass", Book::Epilogue, SceneId::Class, true, SceneId::Class,
                   "show_epilogue", std::nullopt, NO_FOLLOW_UP}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// Which entries count as replays, and so show the skip button.
struct ReplayCase {
    const char* name;
    Book book;
    bool prologueSeen;
    bool epilogueSeen;
    bool classStory10Seen;
    bool recollectionSeen;
    bool skipShown;
};

void PrintTo(const ReplayCase& c, std::ostream* out) {
    *out << c.name;
}

// Separate from the return cases because nothing is tapped here: what counts is the state right
// after entry.
class PictureBookReplay : public PictureBookTest, public ::testing::WithParamInterface<ReplayCase> {};

// All four keys are written in every row, false ones included, so no row depends on what a key
// holds by default.
TEST_P(PictureBookReplay, TheSkipButtonShowsOnlyOnReplays) {
    const ReplayCase& c = GetParam();
    setBool("show_prologue", c.prologueSeen);
    setBool("show_epilogue", c.epilogueSeen);
    setBool("show_class_scenario10", c.classStory10Seen);
    setBool("show_recollection", c.recollectionSeen);
    // The return scene is the same for every row; only the book and the saved keys differ.
    enter(c.book, SceneId::Class);
    EXPECT_EQ(game.find(PictureBook::SKIP_BUTTON) != nullptr, c.skipShown);
}

// The rows set a book's own key against all the others. The prologue and the epilogue look at
// their own key alone: the button stays away with the other three set and shows with just their
// own. The recollection needs two keys, its own and show_class_scenario10, so either one missing
// hides the button.
INSTANTIATE_TEST_SUITE_P(
    Books, PictureBookReplay,
    ::testing::Values(ReplayCase{"PrologueFirstRun", Book::Prologue, false, true, true, true, false},
                      ReplayCase{"PrologueSeen", Book::Prologue, true, false, false, false, true},
                      ReplayCase{"EpilogueFirst", Book::Epilogue, true, false, true, true, false},
                      ReplayCase{"EpilogueSeen", Book::Epilogue, false, true, false, false, true},
                      ReplayCase{"RecollectionFirst", Book::Recollection, true, true, true, false, false},
                      ReplayCase{"RecollectionWithoutStory10", Book::Recollection, true, true, false, true,
                                 false},
                      ReplayCase{"RecollectionSeen", Book::Recollection, false, false, true, true, true}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

// The flag is raised by hand, as if an earlier playing had left it. Were it to survive entry,
// skipping this replay could still start the follow-up story in the next scene.
TEST_F(PictureBookTest, AReplayedEpilogueClearsAPendingFollowUpOnEntry) {
    setBool("show_epilogue", true);
    GameManager::getInstance()->epilogueFinished = true;
    enter(Book::Epilogue, SceneId::Flower);
    EXPECT_FALSE(GameManager::getInstance()->epilogueFinished);
}

TEST_F(PictureBookTest, EachBookPlaysItsMusic) {
    // The first element spells out std::pair to give the list its element type; the others are
    // converted to it.
    for (auto [book, music] : {std::pair{Book::Prologue, 3}, {Book::Epilogue, 4}, {Book::Recollection, 5}}) {
        enter(book, SceneId::Class);
        // The books are entered one after another in the same test, so each must overwrite the id
        // the one before it stored.
        EXPECT_EQ(game.store().getIntegerForKey("play_bgm_id", 0), music) << bookName(book);
    }
}

// The two covers end differently: the epilogue's stays a child of the book at opacity 0 and can
// still be found by name, while the recollection's is taken out of the tree.
TEST_F(PictureBookTest, EpilogueCoverFadesAndStaysWhileRecollectionCoverGoes) {
    PictureBook* epilogue = enter(Book::Epilogue, SceneId::Flower);
    engine::Node* cover = epilogue->getChildByName(PictureBook::COVER_NAME);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getLocalZOrder(), Z_FADE);
    EXPECT_EQ(cover->getOpacity(), 0);

    PictureBook* recollection = enter(Book::Recollection, SceneId::Home);
    game.advance(0.2);
    EXPECT_EQ(recollection->getChildByName(PictureBook::COVER_NAME), nullptr) << "removed after 0.4 s";
}

}  // namespace
