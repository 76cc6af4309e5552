// Every screen and dialog the game opens, checked for texts outside their
// frames, texts into texts, under pictures and over buttons
// (tests/support/LayoutCheck.h), with the shipped texts and with the longest
// and a short text of the same kind, on the design-sized frame and on a frame
// of half its size; screens with figures also late in a long game, with the
// largest figures play reaches. A scene is checked at every page of its
// scroll view. Each row is its own test, so CTest runs them side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "GameTest.h"
#include "LateGame.h"
#include "LayoutCheck.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/SceneRegistry.h"
#include "engine/base/Value.h"
#include "engine/render/DrawnBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "scenes/ClassScene.h"
#include "scenes/MainScene.h"
#include "scenes/ShopScene.h"
#include "story/Epilogue.h"
#include "story/Prologue.h"
#include "story/Recollection.h"

namespace {

using Path = std::vector<std::string>;

// Shipped leaves the settings as they are; with the other two, replaceTexts overwrites the row's
// texts before its screen opens.
enum class Texts { Shipped, Longest, Short };

// The name becomes part of the test's name, so it must stay alphanumeric and differ between the
// values. The return after the switch serves a value outside the enum.
const char* textsName(Texts t) {
    switch (t) {
        case Texts::Shipped:
            return "Shipped";
        case Texts::Longest:
            return "Longest";
        case Texts::Short:
            return "Short";
    }
    return "";
}

constexpr const char* SHORT_TEXT = "OK.";
// Game time given to a screen after opening, so that it is checked once its opening movement has
// had time to run.
constexpr float SETTLE_SECONDS = 1.0f;

// Walks the nested settings maps one key at a time: {"dialog", "movie"} looks up "dialog", which
// must be a map, then "movie" in it. Returns null for an empty path, a missing key or a step
// through something that is not a map. The pointer leads into the live settings, so writing
// through it changes what a screen opened later shows.
engine::Value* settingAt(const Path& path) {
    engine::Value* at = nullptr;
    engine::ValueMap* map = &GameManager::getInstance()->settings;
    for (size_t i = 0; i < path.size(); ++i) {
        auto found = map->find(path[i]);
        if (found == map->end())
            return nullptr;
        at = &found->second;
        if (i + 1 < path.size()) {
            if (at->getType() != engine::Value::Type::Map)
                return nullptr;
            map = &at->asValueMap();
        }
    }
    return at;
}

// Every text under a settings value, depth first.
void textsUnder(const engine::Value& value, const std::string& key, std::vector<std::string>& out) {
    switch (value.getType()) {
        case engine::Value::Type::String:
            // The key is empty for the starting value and for list elements. Under a map only
            // "chat" and "contents" count as shown text; other strings beside them are passed
            // over. replaceUnder uses the same test, and the two must agree, or texts would be
            // measured that are not replaced.
            if (key.empty() || key == "chat" || key == "contents")
                out.push_back(value.asString());
            break;
        case engine::Value::Type::Map:
            for (const auto& [k, v] : value.asValueMap())
                textsUnder(v, k, out);
            break;
        case engine::Value::Type::Vector:
            for (const engine::Value& v : value.asValueVector())
                textsUnder(v, "", out);
            break;
        default:
            break;
    }
}

// Ranks a text by its number of lines first and its longest line second: "ab", a break and "cde"
// give 2 * 1000 + 3 = 2003, more than a single line of 900 characters with 1900. The order holds
// while lines stay under 1000 characters. UTF-8 continuation bytes are skipped, so a character of
// three bytes counts once.
size_t shownLength(const std::string& text) {
    size_t longestLine = 0, line = 0, lines = 1;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            line = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longestLine = std::max(longestLine, ++line);
        }
    }
    return lines * 1000 + longestLine;
}

// On a tie the earlier text stays. An empty list gives an empty string.
std::string longestOf(const std::vector<std::string>& texts) {
    std::string best;
    for (const std::string& t : texts) {
        if (shownLength(t) > shownLength(best))
            best = t;
    }
    return best;
}

// Declared ahead because a row's function takes the fixture by reference, while the fixture's own
// methods take a Row.
class LayoutFixture;

// One screen of the table. A row that names texts is also run with the longest and the short
// replacement, and one with figures also late in the game.
struct Row {
    // Starts the names of the row's tests, so it must be unique in the table and alphanumeric.
    const char* name;
    // Opens the screen; returns the scene to check.
    std::function<void(LayoutFixture&)> open;
    // The settings texts the screen shows, replaced by the longest of `kind`
    // (the same kind of text across the table) or by a short one.
    std::vector<Path> texts = {};
    // When empty, the longest text is chosen among the row's own texts.
    std::vector<Path> kind = {};
    // The screen shows figures that grow with the game: checked late too.
    bool figures = false;
};

// Early is the state SetUp writes; Late puts setLateGame's values on top of it.
enum class Stage { Early, Late };

// One run of a row. It points into the table that rows() keeps for the life of the program, so the
// pointer stays valid while the tests run.
struct Case {
    const Row* row;
    Texts texts;
    Stage stage;
    engine::Size frame;
};

constexpr engine::Size DESIGN_FRAME{640, 1136};
constexpr engine::Size SMALL_FRAME{320, 568};

// Lets the frame size be set within a constructor's initializer list, where GameTest already needs
// the finished setup.
GameHarness::Setup setupFor(const engine::Size& frame) {
    GameHarness::Setup setup;
    setup.frame = frame;
    return setup;
}

// Holds the saved state and the helpers that the rows' functions use. It is also a fixture of its
// own, for the class line test below, and the base of the fixture that runs the table.
class LayoutFixture : public GameTest {
public:
    // The table's rows open their screens through the fixture.
    using GameTest::game;
    using GameTest::setBool;
    using GameTest::setInt;
    using GameTest::setText;

    // The default lets TEST_F build the fixture without arguments; LayoutCheckTest passes the
    // frame of its case.
    explicit LayoutFixture(const engine::Size& frame = DESIGN_FRAME) : GameTest(setupFor(frame)) {}

    // Late in a long game (LateGame.h); the rows open their biggest items.
    bool late = false;
    // Runs after SetUp, whose early values it may replace, and before the row opens, since the
    // rows read `late` to choose which item to show.
    void setLateGame() {
        late = true;
        writeLateGame(store());
    }

    // The early state: the game is launched, then the saved values are written, all before a test
    // enters its first scene.
    void SetUp() override {
        launchGame();
        setBool("show_prologue", true);
        // Past the first visits' own dialogs, so each row shows what it opens.
        setBool("flower_tutorial_end", true);
        setBool("show_twitter_dialog", true);
        // Classes 1 and 2 have members; the class line test below relies on these two.
        setMembers(1, 12);
        setMembers(2, 3);
        setText("current_count", "123456");
    }

    // Keeps the member count and the two flags in step: a class with members is released and its
    // scenario counts as shown, and 0 members clears both flags.
    void setMembers(int n, int members) {
        setInt(SavedKeys::classCount(n), members);
        setBool(SavedKeys::classRelease(n), members > 0);
        setBool(SavedKeys::showClassScenario(n), members > 0);
    }

    Common* enter(int sceneId) { return enterScene(sceneId); }
    template <typename Book>
    void enterBook() {
        // A book's scene is put up directly rather than through enterScene, so the scene ids are
        // set by hand: Story as the current one and Home as the one to return to.
        GameManager::getInstance()->sceneId = SceneId::Story;
        GameManager::getInstance()->storyReturnSceneId = SceneId::Home;
        engine::Director::getInstance()->replaceScene(Book::createScene());
        game.advance(2.0);
    }

    // Changes the settings in place, so it must run before the screen is opened. A row without
    // texts, or a case with the shipped ones, leaves them alone.
    void replaceTexts(const Row& row, Texts texts) {
        if (texts == Texts::Shipped || row.texts.empty())
            return;
        std::string replacement = SHORT_TEXT;
        if (texts == Texts::Longest) {
            // The candidates are gathered and measured before the first write, so the choice is
            // made among the shipped texts. Paths of the kind that lead to no setting are skipped
            // here, while a missing path among the row's own texts fails the test below.
            std::vector<std::string> all;
            for (const Path& p : row.kind.empty() ? row.texts : row.kind) {
                if (const engine::Value* v = settingAt(p))
                    textsUnder(*v, "", all);
            }
            replacement = longestOf(all);
        }
        for (const Path& p : row.texts) {
            engine::Value* v = settingAt(p);
            ASSERT_NE(v, nullptr) << "no setting " << p.back();
            replaceUnder(*v, "", replacement);
        }
    }

    // Every text under the value (the value itself when it is one); a format
    // keeps its conversion, so the dialog still fills it.
    static void replaceUnder(engine::Value& value, const std::string& key, const std::string& replacement) {
        switch (value.getType()) {
            case engine::Value::Type::String: {
                // Strings under other keys are left as they are, since textsUnder does not count
                // them as shown text.
                if (!key.empty() && key != "chat" && key != "contents")
                    return;
                // A copy, because the value is overwritten below.
                const std::string old = value.asString();
                std::string conversion;
                // Looks for a conversion that the old text has and the replacement lacks. For an
                // old text "%d hearts" and the replacement "OK." the result is "OK. %d".
                for (const char* c : {"%s", "%d"}) {
                    if (old.find(c) != std::string::npos && replacement.find(c) == std::string::npos)
                        conversion = c;
                }
                value = engine::Value(conversion.empty() ? replacement : replacement + " " + conversion);
                return;
            }
            case engine::Value::Type::Map:
                for (auto& [k, v] : value.asValueMap())
                    replaceUnder(v, k, replacement);
                return;
            case engine::Value::Type::Vector:
                for (engine::Value& v : value.asValueVector())
                    replaceUnder(v, "", replacement);
                return;
            default:
                return;
        }
    }
};

class LayoutCheckTest : public LayoutFixture, public ::testing::WithParamInterface<Case> {
public:
    // The frame is needed when the game is built, so it is taken from the case here and not in
    // SetUp.
    LayoutCheckTest() : LayoutFixture(GetParam().frame) {}
};

// Page 3 gives the path "tutorial", "dialog_text3".
Path tutorialText(int page) {
    return {"tutorial", "dialog_text" + std::to_string(page)};
}
// The pages share one kind, so each page is also tried with the longest text of the six.
const std::vector<Path> TUTORIAL_TEXTS = {tutorialText(1), tutorialText(2), tutorialText(3),
                                          tutorialText(4), tutorialText(5), tutorialText(6)};
// The path of each class's memo, 1 to 10. Like the list above, it is copied into the table, so it
// must be initialized before rows() first runs.
const std::vector<Path> MEMO_TEXTS = [] {
    std::vector<Path> memos;
    for (int n = 1; n <= 10; ++n)
        memos.push_back({"classes", std::to_string(n), "memo"});
    return memos;
}();

// Pages open directly by their number, except page 4, which is reached by opening page 3, letting
// it settle and updating the dialog. The tutorial is marked unfinished before the scene is
// entered.
void openTutorialPage(LayoutFixture& t, int page) {
    t.setBool("tutorial_end", false);
    Common* home = t.enter(SceneId::Home);
    home->createTutorialDialog(page == 4 ? 3 : page);
    t.game.advance(SETTLE_SECONDS);
    if (page == 4)
        home->updateTutorialDialog();
}

// The modal message as its callers open it: size 30 for the messages.
void openModal(LayoutFixture& t, const Path& key) {
    Common* home = t.enter(SceneId::Home);
    // Read when the row opens, after replaceTexts, so the dialog gets the replaced text. A missing
    // setting shows "?" instead.
    const engine::Value* v = settingAt(key);
    home->createModalDialog(v != nullptr ? v->asString() : std::string("?"), 30);
}

// Built once, on the first call, and not changed afterwards, so the addresses that cases() takes
// stay valid. Within a row the order is name, function, texts, kind, figures; empty braces hold
// the place of texts and kind where only figures is set.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"HomeScene", [](LayoutFixture& t) { t.enter(SceneId::Home); }, {}, {}, true},
        {"HomeStageChat", [](LayoutFixture& t) { t.enter(SceneId::Home); }, {{"chat"}}, {{"chat"}}},
        {"FlowerScene", [](LayoutFixture& t) { t.enter(SceneId::Flower); }, {}, {}, true},
        {"ClassScene", [](LayoutFixture& t) { t.enter(SceneId::Class); }, {}, {}, true},
        {"ShopScene", [](LayoutFixture& t) { t.enter(SceneId::Shop); }, {}, {}, true},
        {"RecordScene", [](LayoutFixture& t) { t.enter(SceneId::Record); }, {}, {}, true},
        {"Prologue", [](LayoutFixture& t) { t.enterBook<Prologue>(); }},
        {"Epilogue", [](LayoutFixture& t) { t.enterBook<Epilogue>(); }},
        {"Recollection", [](LayoutFixture& t) { t.enterBook<Recollection>(); }},
        {"StoryOpeningTalk",
         [](LayoutFixture& t) {
             t.enter(SceneId::Home)->scenarioStart(ScenarioId::OpeningTalk);
             // Lets the talk run on for 30 s, so the check sees the text it has brought up by
             // then.
             t.game.advance(30);
         },
         {{"scenario", "0", "1", "contents"}},
         {{"scenario"}}},
        {"TutorialPage1",
         [](LayoutFixture& t) { openTutorialPage(t, 1); },
         {tutorialText(1)},
         TUTORIAL_TEXTS},
        {"TutorialPage2",
         [](LayoutFixture& t) { openTutorialPage(t, 2); },
         {tutorialText(2)},
         TUTORIAL_TEXTS},
        {"TutorialPage3",
         [](LayoutFixture& t) { openTutorialPage(t, 3); },
         {tutorialText(3)},
         TUTORIAL_TEXTS},
        {"TutorialPage4",
         [](LayoutFixture& t) { openTutorialPage(t, 4); },
         {tutorialText(4)},
         TUTORIAL_TEXTS},
        {"TutorialPage5",
         [](LayoutFixture& t) { openTutorialPage(t, 5); },
         {tutorialText(5)},
         TUTORIAL_TEXTS},
        {"TutorialPage6",
         [](LayoutFixture& t) { openTutorialPage(t, 6); },
         {tutorialText(6)},
         TUTORIAL_TEXTS},
        {"ModalMessage",
         [](LayoutFixture& t) {
             openModal(t, {"dialog", "not_movie"});
         },
         {{"dialog", "not_movie"}},
         {{"dialog", "not_movie"}, {"dialog", "movie_res"}, {"dialog", "ranking"}, {"dialog", "heart_none"}}},
        {"ConfirmDialog",
         [](LayoutFixture& t) {
             // The message is written here and not taken from the settings, so the row names no
             // texts and runs with this one alone.
             t.enter(SceneId::Shop)->createConfirmDialog("Use 30 hearts?", "boost_item", 30);
         }},
        {"ConfirmNewSeason",
         [](LayoutFixture& t) {
             // The caller hands the message to the dialog, so it is read from the settings here,
             // after any replacement.
             t.enter(SceneId::Record)
                 ->createConfirmDialog(settingAt({"dialog", "reincarnation"})->asString(), "reincarnation",
                                       30);
         },
         {{"dialog", "reincarnation"}}},
        {"MovieDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Home)->createMovieDialog(0); },
         {{"dialog", "movie"}},
         {{"dialog", "movie"}, {"dialog", "movie_res"}, {"dialog", "not_movie"}}},
        {"ClassesDialog",
         [](LayoutFixture& t) {
             auto* home = dynamic_cast<MainScene*>(t.enter(SceneId::Home));
             // Late in the game the last class is opened, early the first.
             home->createClassesDialog(t.late ? CLASS_COUNT : 1);
         },
         {},
         {},
         true},
        // Lamp 1 is owned from the start; a lamp to buy shows both prices.
        {"LampDialog",
         [](LayoutFixture& t) { dynamic_cast<ClassScene*>(t.enter(SceneId::Class))->createLampDialog(1); }},
        {"LampDialogToBuy",
         [](LayoutFixture& t) {
             // These writes come after those of setLateGame and replace them, but before the scene
             // is entered. The tap count is the same in both stages; only the item count and the
             // lamp differ: 3 and lamp 2 early, 999999 and the last lamp late.
             t.setText("tap_count", "1234567890123");
             t.setInt("item_count_game_money", t.late ? 999999 : 3);
             dynamic_cast<ClassScene*>(t.enter(SceneId::Class))->createLampDialog(t.late ? LAMP_COUNT : 2);
         },
         {},
         {},
         true},
        {"LampDialogAffordable",
         [](LayoutFixture& t) {
             t.setText("tap_count", "1234567890123");
             // The same lamp 2 as in the early case above, now with 999999 items instead of 3.
             t.setInt("item_count_game_money", 999999);
             dynamic_cast<ClassScene*>(t.enter(SceneId::Class))->createLampDialog(2);
         }},
        {"ShopItemDialog",
         [](LayoutFixture& t) {
             // Boost items are numbered from 0, so the last is BOOST_ITEM_COUNT - 1, while lamps
             // and classes are numbered from 1.
             dynamic_cast<ShopScene*>(t.enter(SceneId::Shop))
                 ->createItemDialog(t.late ? BOOST_ITEM_COUNT - 1 : 0);
         },
         {},
         {},
         true},
        {"ShopItemDialogAffordable",
         [](LayoutFixture& t) {
             t.setInt("item_count_game_money", 999999);
             // Two of the item are already owned, so the dialog is also checked with a count that
             // is not zero.
             t.setInt(SavedKeys::boostCount(0), 2);
             dynamic_cast<ShopScene*>(t.enter(SceneId::Shop))->createItemDialog(0);
         }},
        {"ShopPowerItemDialog",
         [](LayoutFixture& t) {
             dynamic_cast<ShopScene*>(t.enter(SceneId::Shop))
                 ->createPowerItemDialog(t.late ? CLASS_COUNT : 1);
         },
         {},
         {},
         true},
        {"ShopPowerItemDialogAffordable",
         [](LayoutFixture& t) {
             t.setInt("item_count_game_money", 999999);
             dynamic_cast<ShopScene*>(t.enter(SceneId::Shop))->createPowerItemDialog(1);
         }},
        {"ProfileDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Home)->createProfileDialog(1); },
         {{"classes", "1", "memo"}},
         MEMO_TEXTS},
        {"PictureDialog", [](LayoutFixture& t) { t.enter(SceneId::Shop)->createPictureDialog(1); }},
        {"MemoDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Class)->createMemoDialog(1); },
         {{"classes", "1", "memo"}},
         MEMO_TEXTS},
        {"ShareDialog", [](LayoutFixture& t) { t.enter(SceneId::Shop)->createShareDialog(); }},
        {"DoubleDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Home)->createDoubleDialog(t.late ? CLASS_COUNT : 1); },
         {{"dialog", "double_text"}},
         {{"dialog", "double_text"}, {"dialog", "double_head"}},
         true},
        {"SettingDialog", [](LayoutFixture& t) { t.enter(SceneId::Home)->createSettingDialog(); }},
        {"CreditDialog", [](LayoutFixture& t) { t.enter(SceneId::Home)->createCreditDialog(); }},
        {"HelpDialog", [](LayoutFixture& t) { t.enter(SceneId::Home)->createHelpDialog(); }},
        {"RouletteDialog", [](LayoutFixture& t) { t.enter(SceneId::Home)->createRouletteDialog(); }},
        {"RouletteHelpDialog", [](LayoutFixture& t) { t.enter(SceneId::Home)->createRouletteHelpDialog(); }},
        {"RouletteResultDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Home)->createRouletteResultDialog(2); }},
        {"RouletteTimeOutDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Home)->createRouletteTimeOutDialog(); }},
        {"ReviewDialog", [](LayoutFixture& t) { t.enter(SceneId::Shop)->createReviewDialog(); }},
        {"ReportDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Home)->createReportDialog(); },
         {{"dialog", "report_list"}}},
        {"LinePrDialog", [](LayoutFixture& t) { t.enter(SceneId::Record)->createLinePrDialog(); }},
        {"AppPrDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Record)->createAppPrDialog(); },
         {{"dialog", "app_pr"}}},
        {"BookPrDialog", [](LayoutFixture& t) { t.enter(SceneId::Record)->createBookPrDialog(); }},
        {"TwitterDialog", [](LayoutFixture& t) { t.enter(SceneId::Shop)->createTwitterDialog(); }},
        {"LastReleaseDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Home)->createLastReleaseDialog(); },
         {{"dialog", "last_release00"}, {"dialog", "last_release01"}}},
        {"NotReleaseDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Home)->createNotReleaseDialog(); },
         {{"classes", "dialog_text_hide01"}, {"classes", "dialog_text_hide02"}}},
        {"CountdownDialog", [](LayoutFixture& t) { t.enter(SceneId::Shop)->createCountdownDialog(1); }},
        {"FlowerTutorialDialog",
         [](LayoutFixture& t) { t.enter(SceneId::Flower)->createFlowerTutorialDialog(); }},
        {"FlowerBloomDialog", [](LayoutFixture& t) { t.enter(SceneId::Flower)->createFlowerBloomDialog(); }},
        {"FlowerHelpDialog", [](LayoutFixture& t) { t.enter(SceneId::Flower)->createFlowerHelpDialog(); }},
    };
    return table;
}

// Each row gives one case per frame, two more if it names texts and one more if it has figures:
// the DoubleDialog row, with both, gives 4 per frame and 8 in all. Late cases use the shipped
// texts only.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const engine::Size& frame : {DESIGN_FRAME, SMALL_FRAME}) {
        for (const Row& row : rows()) {
            out.push_back({&row, Texts::Shipped, Stage::Early, frame});
            if (!row.texts.empty()) {
                out.push_back({&row, Texts::Longest, Stage::Early, frame});
                out.push_back({&row, Texts::Short, Stage::Early, frame});
            }
            if (row.figures)
                out.push_back({&row, Texts::Shipped, Stage::Late, frame});
        }
    }
    return out;
}

// Where the inner container of a scroll view stands for each page, from the
// top of its content to the bottom, pages overlapping by a quarter.
std::vector<float> pagePositions(const engine::ui::ScrollView& view) {
    const float shown = view.getContentSize().height;
    // The position that shows the top of the content: with 400 shown of 1000 it is -600, and 0
    // shows the bottom. Content that fits gives 0 or more, and then this is the only page.
    const float top = shown - view.getInnerContainerSize().height;
    std::vector<float> pages = {top};
    // Steps of three quarters of the shown height: with 400 shown of 900 the pages are -500 and
    // -200; the next step, 100, would pass the bottom and is left out.
    for (float y = top + shown * 0.75f; y < 0; y += shown * 0.75f)
        pages.push_back(y);
    // The steps stop short of 0, so the bottom page is added on its own, unless the content fits
    // and has been covered already.
    if (top < 0)
        pages.push_back(0);
    return pages;
}

// Faults left standing, each with why: they are printed, not failed. Any
// other fault fails its row.
struct KnownFault {
    // Part of the fault's text that names the label. A fault is known only if it contains this and
    // `other`, so the same label in conflict with something else still fails.
    const char* label;
    const char* other;
    const char* reason;
};
// The second text stops at "#60", so it matches whatever number begins with 60. Shortening either
// text would let more faults through.
const KnownFault KNOWN_FAULTS[] = {
    {"stageChara01/Sprite/Label", "square/Armature#60",
     "a walker passing in front of the right performer is drawn over the chat bubble for a moment: "
     "the bubble is its performer's child, in the performer's depth among the walkers"},
};

// Gives the first matching entry, which lives as long as the program, or null when the fault must
// fail the test.
const KnownFault* knownFault(const std::string& fault) {
    for (const KnownFault& known : KNOWN_FAULTS) {
        if (fault.find(known.label) != std::string::npos && fault.find(known.other) != std::string::npos)
            return &known;
    }
    return nullptr;
}

// Runs the layout check on the scene as it stands now, so the caller settles or scrolls it first.
std::vector<std::string> faultsOnScreen(engine::Scene& scene) {
    LayoutCheckOptions options;
    // The inquiry dialog lays the privacy link's caption over the link's
    // button on purpose: the caption is that button's title.
    options.coversAllowed = {{"dialogReport/imgDialog/Label\"", "btnPrivacy"}};
    return layoutFaults(scene, options);
}

TEST_P(LayoutCheckTest, EveryTextStaysInItsFrameAndClearOfTheOthers) {
    const Case& c = GetParam();
    // The order matters: the saved values and the texts are changed first, then the screen opens
    // on them. A change made after opening could miss what the screen has already built.
    if (c.stage == Stage::Late)
        setLateGame();
    replaceTexts(*c.row, c.texts);
    c.row->open(*this);
    game.advance(SETTLE_SECONDS);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    // Null is allowed here: a scene without such a layer is checked once, as it stands.
    Common* layer = runningLayer();
    // Each fault once, at the first page that shows it.
    std::vector<std::string> seen;
    // The page is not part of the comparison, so a fault that shows on three pages is reported
    // once, with the first page's position in front of it.
    auto report = [&seen](const std::string& where, const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) {
            if (std::find(seen.begin(), seen.end(), fault) != seen.end())
                continue;
            seen.push_back(fault);
            if (const KnownFault* known = knownFault(fault))
                std::cout << "known fault (" << known->reason << "): " << where << fault << "\n";
            else
                ADD_FAILURE() << where << fault;
        }
    };
    // Nothing to scroll, so a single check covers the screen.
    if (layer == nullptr || layer->scrollView == nullptr) {
        report("", faultsOnScreen(*scene));
        return;
    }
    for (float y : pagePositions(*layer->scrollView)) {
        // Sets the page directly, then lets one frame pass, so that the scene has updated for the
        // new position before it is checked.
        layer->scrollView->setInnerContainerPosition(engine::Vec2(0, y));
        game.advance(1.0 / 60);
        report("scrolled to " + std::to_string(static_cast<int>(y)) + ": ", faultsOnScreen(*scene));
    }
}

// Each class line shows its production figure inside its status strip, clear
// of its level-up button.
TEST_F(LayoutFixture, HomeClassLinesShowTheirProductionFigure) {
    auto* home = dynamic_cast<MainScene*>(enter(SceneId::Home));
    ASSERT_NE(home, nullptr);
    game.advance(SETTLE_SECONDS);
    // The two classes that SetUp gives members.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        engine::ui::Widget* line = engine::ui::Helper::seekWidgetByName(home, indexedName("imgClass%02d", n));
        ASSERT_NE(line, nullptr);
        engine::Node* status = engine::ui::Helper::seekWidgetByName(line, "imgStatus");
        engine::Node* button = engine::ui::Helper::seekWidgetByName(line, "btnLvUp");
        ASSERT_NE(status, nullptr);
        ASSERT_NE(button, nullptr);
        engine::Node* figure = status->getChildByTag(TAG_HEADING_RIGHT);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(isNodeShownOnScreen(*figure));
        const engine::Rect glyphs = engine::drawnBox(*figure);
        // Without glyphs the box would have no width, and the checks below would say little about
        // the figure.
        EXPECT_GT(glyphs.size.width, 0);
        // The last argument, 1, is the slack for rounded edges, here and in the overlap check.
        EXPECT_TRUE(engine::liesWithin(glyphs, engine::worldBox(*status), 1)) << nodePath(*figure);
        EXPECT_FALSE(engine::overlaps(glyphs, engine::worldBox(*button), 1))
            << nodePath(*figure) << " lies under " << nodePath(*button);
    }
}

// Row, texts, stage and frame together make each name unique, as GoogleTest requires. The early
// stage and the design frame add nothing: "HomeSceneShipped" against
// "HomeSceneShippedLateAt320x568".
INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             std::string name = std::string(c.row->name) + textsName(c.texts);
                             if (c.stage == Stage::Late)
                                 name += "Late";
                             if (!(c.frame == DESIGN_FRAME))
                                 name += "At" + std::to_string(static_cast<int>(c.frame.width)) + "x" +
                                         std::to_string(static_cast<int>(c.frame.height));
                             return name;
                         });

}  // namespace
