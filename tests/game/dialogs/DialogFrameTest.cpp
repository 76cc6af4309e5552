// Pop-in and fade-out of every dialog, the confirm dialog and the locked grid
// button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"

namespace {

// Runs the dialog code of a play scene's layer and reads the outcome from the node tree. The
// fixture enters the shop scene, and tests that need another scene or a fresh layer assign the
// shared layer pointer again. The dialogs animate while game.advance runs frames, so a check of
// opacity, scale or parent belongs to the moment reached by the advances before it. The names
// below are the notifications a PostRecorder listens for, which lets a test compare the whole list
// of posts instead of looking for a single one.
const char* const CONFIRM_NAMES[] = {"lamp_item", "boost_item", "powerup_item", "reincarnation",
                                     "update_game_money"};

// The names posted, in the order the observers saw them.
class PostRecorder {
public:
    // Registers one observer per name, all with this object as their target. The name is captured
    // as a pointer, which stays valid because it points to a string literal. Repeated posts are
    // kept, so a name posted twice appears twice.
    PostRecorder() {
        for (const char* name : CONFIRM_NAMES) {
            engine::NotificationCenter::getInstance()->addObserver(
                this, [this, name](engine::Ref*) { posts.push_back(name); }, name);
        }
    }
    // The observers hold a raw pointer to this object, so they have to go with it. The table test
    // builds a new recorder in each pass, and an observer left behind would write into a destroyed
    // vector.
    ~PostRecorder() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<std::string> posts;
};

// Looks at direct children only and returns the first label; a panel without one gives null, which
// the caller has to check.
engine::Label* labelOn(engine::Node* panel) {
    for (engine::Node* child : panel->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child))
            return label;
    }
    return nullptr;
}

}  // namespace

class DialogFrameTest : public DialogTest {
protected:
    // The base class launches the game and starts the log capture, so it has to run before a scene
    // can be entered.
    void SetUp() override {
        DialogTest::SetUp();
        layer = enter(SceneId::Shop);
    }

    // A dialog root as content dialogs build theirs, already on the layer.
    engine::RefPtr<engine::ui::Widget> addDialog() {
        auto* root = engine::ui::Layout::create();
        auto* panel = engine::ui::Layout::create();
        // showDialog gets only the root, yet the tests expect this child to bounce; they find it
        // by the same name as the panel of the confirm dialog.
        panel->setName("imgDialog");
        panel->setContentSize(engine::Size(400, 300));
        panel->setPosition(320, 568);
        root->addChild(panel);
        layer->addChild(root, Z_DIALOG, TAG_DIALOG);
        // The returned reference keeps the root alive after hiding has taken it off the layer, so
        // a test can still ask for its parent and its running actions.
        return engine::RefPtr<engine::ui::Widget>(root);
    }

    // The dialog is looked up by its tag after creation; the result is null if nothing carries
    // that tag or the node is not a widget.
    engine::ui::Widget* confirm(const std::string& name, int fontSize = 30) {
        layer->createConfirmDialog("Are you sure?", name, fontSize);
        return dynamic_cast<engine::ui::Widget*>(layer->getChildByTag(TAG_CONFIRM_DIALOG));
    }

    // Points to the layer of the last scene entered. After another enter() the old value must not
    // be used.
    Common* layer = nullptr;
};

// With a duration of 0.2 the panel goes from scale 0.1 to about 1.1 at 0.2 s, back to about 0.8 at
// 0.4 s, and rests at exactly 1 by 0.65 s. The two turning points get a tolerance because a frame
// need not land on them exactly.
TEST_F(DialogFrameTest, PopInFadesTheRootAndBouncesThePanel) {
    auto root = addDialog();
    engine::Node* panel = root->getChildByName("imgDialog");
    layer->showDialog(root.get(), 0.2f);
    // An anchor at the top left and a y equal to the window height put the root's upper edge at
    // the top of the window.
    EXPECT_EQ(root->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_FLOAT_EQ(root->getPositionY(), engine::Director::getInstance()->getWinSize().height);
    // Checked before any frame has run: the starting values are set by the call itself, so the
    // dialog is not drawn at full size first.
    EXPECT_EQ(root->getOpacity(), 0);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.1f);
    EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    game.advance(0.2);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_NEAR(panel->getScale(), 1.1f, 0.02f);
    game.advance(0.2);
    EXPECT_NEAR(panel->getScale(), 0.8f, 0.02f);
    game.advance(0.25);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
}

// A duration of zero leaves the panel at scale 1 from start to end, while the root still fades in
// and is opaque by 0.12 s.
TEST_F(DialogFrameTest, PopInWithoutDurationOnlyFadesTheRoot) {
    auto root = addDialog();
    engine::Node* panel = root->getChildByName("imgDialog");
    layer->showDialog(root.get(), 0);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    game.advance(0.12);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
}

TEST_F(DialogFrameTest, HidingMovesTheTutorialOnOnlyAfterMembersWereAdded) {
    struct Case {
        const char* what;
        int step;
        bool withSquare;
        int stepAfter;
        bool arrowRemoved;
        int page3;
    };
    const Case cases[] = {
        {"members added", TutorialStep::MembersAdded, true, TutorialStep::GuestVisit, true, 1},
        {"members added, no square here", TutorialStep::MembersAdded, false, TutorialStep::GuestVisit, false,
         1},
        {"adding members", TutorialStep::AddMembers, true, TutorialStep::AddMembers, false, 0},
        {"guest visit", TutorialStep::GuestVisit, true, TutorialStep::GuestVisit, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The page count at the end of the pass is taken from this log, so lines from earlier
        // cases must not be in it.
        log.clear();
        layer = enter(SceneId::Home);
        auto* square = engine::ui::Widget::create();
        engine::Node* arrow = engine::Node::create();
        square->addChild(arrow, 0, TAG_ARROW);
        layer->addChild(square);
        // Only the layer's pointer is cleared in the case without a square. The node and its arrow
        // stay on the layer, so the test can see that the arrow was left alone.
        layer->square = c.withSquare ? square : nullptr;
        GameManager::getInstance()->tutorialStep = c.step;

        auto root = addDialog();
        layer->hideDialog(root.get());
        // The fade ends somewhere between 0.05 s and 0.15 s. The tutorial step must still be the
        // old one during the fade and changes only once the root is gone.
        game.advance(0.05);
        EXPECT_EQ(root->getParent(), layer) << "fades out first";
        EXPECT_EQ(GameManager::getInstance()->tutorialStep, c.step);
        game.advance(0.1);
        EXPECT_EQ(root->getParent(), nullptr);
        // The root outlives its removal through the reference held here, so an action still
        // running on it would show up.
        EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(GameManager::getInstance()->tutorialStep, c.stepAfter);
        EXPECT_EQ(square->getChildByTag(TAG_ARROW) == nullptr, c.arrowRemoved);
        EXPECT_EQ(logged("createTutorialDialog: page 3"), c.page3);
    }
}

TEST_F(DialogFrameTest, YesPostsTheCallersNameAndBoostItemsAlsoTheMoney) {
    struct Case {
        const char* name;
        std::vector<std::string> posts;
    };
    // Every name is posted back as it was given; boost_item alone is followed by
    // update_game_money, and in that order.
    const Case cases[] = {
        {"boost_item", {"boost_item", "update_game_money"}},
        {"lamp_item", {"lamp_item"}},
        {"powerup_item", {"powerup_item"}},
        {"reincarnation", {"reincarnation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Effect counts are compared with exact numbers, so each case has to start from an empty
        // record.
        engine::AudioEngine::clearRecord();
        PostRecorder recorder;
        // Held by reference because the parent is asked for after the dialog has been removed.
        engine::RefPtr<engine::ui::Widget> root = confirm(c.name);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->getLocalZOrder(), Z_CONFIRM_DIALOG);
        game.advance(0.7);
        ASSERT_TRUE(game.tap("btnYes"));
        EXPECT_EQ(recorder.posts, c.posts) << "delivered before the fade starts";
        EXPECT_EQ(effectPlays(21), 1);
        // Presses during the fade do nothing, on either button.
        game.tap("btnYes");
        game.tap("btnClose");
        EXPECT_EQ(recorder.posts, c.posts);
        EXPECT_EQ(effectPlays(21), 1);
        // Effect 20 is the sound of the close button, as the next test shows, so a count of zero
        // means the late press on it was ignored.
        EXPECT_EQ(effectPlays(20), 0);
        game.advance(0.15);
        EXPECT_EQ(root->getParent(), nullptr);
        EXPECT_EQ(layer->getChildByTag(TAG_CONFIRM_DIALOG), nullptr);
    }
}

// The mirror of the test above: after the first press on the close button, a press on btnYes
// during the fade neither posts nor plays effect 21.
TEST_F(DialogFrameTest, CloseHidesWithoutPosting) {
    PostRecorder recorder;
    engine::AudioEngine::clearRecord();
    engine::RefPtr<engine::ui::Widget> root = confirm("boost_item");
    game.advance(0.7);
    ASSERT_TRUE(game.tap("btnClose"));
    game.tap("btnYes");
    EXPECT_TRUE(recorder.posts.empty());
    EXPECT_EQ(effectPlays(20), 1);
    EXPECT_EQ(effectPlays(21), 0);
    game.advance(0.15);
    EXPECT_EQ(root->getParent(), nullptr);
}

TEST_F(DialogFrameTest, TheNewGameTextIsLaidOutApart) {
    struct Case {
        const char* name;
        int fontSize;
        float widthLess, dx, dy, lineHeight;
    };
    // The reincarnation text takes the full panel width and a line height of 95 at either font
    // size. The other texts are 100 narrower, stay centred horizontally, and take their line
    // height from the font size.
    const Case cases[] = {
        {"reincarnation", 30, 0, 15, 52, 95},
        {"reincarnation", 22, 0, 15, 52, 95},
        {"lamp_item", 30, 100, 0, 35, static_cast<float>(Common::getLineHeight(30))},
        {"boost_item", 22, 100, 0, 35, static_cast<float>(Common::getLineHeight(22))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.fontSize));
        layer = enter(SceneId::Shop);
        engine::ui::Widget* root = confirm(c.name, c.fontSize);
        engine::Node* panel = engine::ui::Helper::seekWidgetByName(root, "imgDialog");
        ASSERT_NE(panel, nullptr);
        engine::Label* label = labelOn(panel);
        ASSERT_NE(label, nullptr);
        const engine::Size size = panel->getContentSize();
        // Widths are points of the screen, whatever the label's scale.
        EXPECT_NEAR(label->getDimensions().width * label->getScale(), size.width - c.widthLess, 0.01);
        EXPECT_FLOAT_EQ(label->getLineHeight(), c.lineHeight);
        EXPECT_FLOAT_EQ(label->getPositionX(), size.width * 0.5f + c.dx);
        EXPECT_FLOAT_EQ(label->getPositionY(), size.height * 0.5f + c.dy);
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        EXPECT_EQ(label->getColor(), engine::Color3B::BLACK);
    }
}

TEST_F(DialogFrameTest, TheLockedGridButtonCarriesItsIconInTheMiddle) {
    // Any play scene can ask for it, also one that preloads no sheet.
    for (int sceneId : {SceneId::Flower, SceneId::Class}) {
        SCOPED_TRACE(sceneId);
        layer = enter(sceneId);
        // The button is not added to the layer here, so this reference is what keeps it alive
        // during the checks.
        engine::RefPtr<engine::ui::Button> button = layer->getBaseButton();
        EXPECT_EQ(button->getNormalImageName(), "box_off.png");
        EXPECT_EQ(button->getPressedImageName(), "box_off.png");
        EXPECT_EQ(button->getDisabledImageName(), "");
        auto* icon = dynamic_cast<engine::Sprite*>(button->getChildByTag(TAG_BUTTON_ICON));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getSpriteFrameName(), "hatena.png");
        EXPECT_FALSE(icon->isPlaceholder());
        EXPECT_EQ(icon->getLocalZOrder(), 1);
        const engine::Size size = button->getContentSize();
        // Gives the position check below its meaning: with an empty size, an icon left at the
        // origin would pass as centred.
        EXPECT_GT(size.width, 0);
        EXPECT_EQ(icon->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    }
}
