// The tap-to-close message: when a touch closes it, what closing starts, and
// that its listener never outlives the layer or piles up.

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace {

// Away from every header and tab button.
constexpr float FREE_X = 320;
constexpr float FREE_Y = 700;

}  // namespace

// Watches the message through three members of the layer: modalDialog is the root, modalOpen the
// state, and touchListener the listener that closes it. They do not change together. The listener
// appears some time after opening, and on closing the state and the listener go at once while the
// root stays for its fade.
class ModalDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        layer = enter(SceneId::Home);
    }

    // Opens the message and keeps its root alive, so the test can ask where it went.
    engine::RefPtr<engine::ui::Widget> open(const std::string& text = "Hello") {
        // createModalDialog leaves the new root in layer->modalDialog. The reference has to be
        // taken now, as a later message replaces that member.
        layer->createModalDialog(text, 30);
        return layer->modalDialog;
    }
    // Both halves use the same id, because the dispatcher pairs the end of a touch with its
    // beginning by that id.
    void tapFree(int id) {
        touchDown(id, FREE_X, FREE_Y);
        touchUp(id, FREE_X, FREE_Y);
    }
    // Compares with the current layer, so it is false for a root that was removed as well as for
    // one on a layer since replaced.
    bool onLayer(const engine::RefPtr<engine::ui::Widget>& root) const { return root->getParent() == layer; }
    int tutorialPagesOpened(int page) const {
        return logged("createTutorialDialog: page " + std::to_string(page));
    }
    int scenariosStarted(int id) const {
        // The space after the number ends it, so a search for scenario 7 cannot match a line about
        // scenario 70.
        return logged("scenarioStart: scenario " + std::to_string(id) + " ");
    }

    Common* layer = nullptr;
};

TEST_F(ModalDialogTest, ATouchInTheFirstMomentsLeavesItOpenAndTheNextOneClosesIt) {
    // With the tutorial over and no scenario waiting, closing starts nothing else, as the table
    // test below shows, so the checks see the message alone.
    setBool("tutorial_end", true);
    auto root = open();
    EXPECT_TRUE(layer->modalOpen);
    EXPECT_EQ(root->getLocalZOrder(), Z_POPUP);
    // The first tap comes 0.25 s after opening and is ignored; the second comes at 0.45 s, when
    // the listener is in place.
    game.advance(0.25);
    tapFree(1);
    game.advance(0.2);
    EXPECT_TRUE(layer->modalOpen);
    EXPECT_TRUE(onLayer(root));

    tapFree(2);
    EXPECT_FALSE(layer->modalOpen);
    EXPECT_FALSE(layer->touchListener);
    game.advance(0.05);
    EXPECT_TRUE(onLayer(root)) << "fades out first";
    game.advance(0.1);
    EXPECT_FALSE(onLayer(root));
}

// A one-by-one listener hears the end of a touch only if it accepted its beginning. Touch 1 begins
// before the listener is registered, so its end at 0.5 s goes unnoticed, while touch 2 is followed
// from start to end.
TEST_F(ModalDialogTest, ATouchThatBeganBeforeTheListenerDoesNotCloseIt) {
    setBool("tutorial_end", true);
    auto root = open();
    touchDown(1, FREE_X, FREE_Y);
    game.advance(0.5);
    touchUp(1, FREE_X, FREE_Y);
    EXPECT_TRUE(layer->modalOpen);
    touchDown(2, FREE_X, FREE_Y);
    EXPECT_TRUE(layer->modalOpen) << "closes when the touch ends, not when it begins";
    // Ends 200 to the right and 300 below its start, so closing cannot depend on the touch staying
    // in place.
    touchUp(2, FREE_X + 200, FREE_Y - 300);
    EXPECT_FALSE(layer->modalOpen) << "wherever the touch ends";
}

TEST_F(ModalDialogTest, TheClosingTouchStillReachesTheButtonBeneath) {
    setBool("tutorial_end", true);
    auto* button = engine::ui::Button::create("layoutdata/white.png");
    button->setScale(100);
    button->setPosition(FREE_X, FREE_Y);
    int presses = 0;
    button->addTouchEventListener([&](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // ENDED arrives only when the button got both the beginning and the end of the touch, so
        // the count shows that the closing listener swallows neither.
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            ++presses;
    });
    layer->addChild(button, Z_CONTENT);
    open();
    game.advance(0.4);
    tapFree(1);
    EXPECT_FALSE(layer->modalOpen);
    EXPECT_EQ(presses, 1);
}

TEST_F(ModalDialogTest, WhatClosingStartsDependsOnTheTutorialAndTheWaitingScenario) {
    struct Case {
        const char* what;
        bool tutorialEnded;
        int pending;
        int page2, started;
    };
    // In the first row scenario 3 is waiting while the tutorial runs: closing opens tutorial page
    // 2, scenario 3 is not started, and the waiting id is still reset to 0. In the third row
    // scenario 7 starts and no page opens.
    const Case cases[] = {
        {"tutorial running, a scenario waiting", false, 3, 1, 0},
        {"tutorial running, nothing waiting", false, 0, 1, 0},
        {"after the tutorial, a scenario waiting", true, 7, 0, 1},
        {"after the tutorial, nothing waiting", true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        setBool("tutorial_end", c.tutorialEnded);
        layer = enter(SceneId::Home);
        // Set on the fresh layer before the message opens, so it is in place when the tap closes
        // the message.
        layer->pendingScenarioId = c.pending;
        auto root = open();
        game.advance(0.4);
        tapFree(1);
        EXPECT_EQ(layer->pendingScenarioId, 0);
        EXPECT_EQ(tutorialPagesOpened(2), c.page2);
        EXPECT_EQ(scenariosStarted(c.pending), c.started);
        game.advance(0.2);
        EXPECT_FALSE(onLayer(root));
    }
}

TEST_F(ModalDialogTest, TheMessageIsLaidOutOnThePanel) {
    auto root = open("Two\nlines");
    engine::Node* panel = root->getChildByName("imgDialog");
    ASSERT_NE(panel, nullptr);
    engine::Label* label = nullptr;
    for (engine::Node* child : panel->getChildren()) {
        if (auto* found = dynamic_cast<engine::Label*>(child))
            label = found;
    }
    ASSERT_NE(label, nullptr);
    const engine::Size size = panel->getContentSize();
    EXPECT_EQ(label->getString(), "Two\nlines");
    // Widths are points of the screen, whatever the label's scale.
    EXPECT_NEAR(label->getDimensions().width * label->getScale(), size.width - 50, 0.01);
    // The text sits 10 to the right of the panel's middle, unlike the confirm dialog, which shifts
    // its ordinary texts upwards instead.
    EXPECT_FLOAT_EQ(label->getPositionX(), size.width * 0.5f + 10);
    EXPECT_FLOAT_EQ(label->getPositionY(), size.height * 0.5f);
    EXPECT_FLOAT_EQ(label->getLineHeight(), static_cast<float>(Common::getLineHeight(30)));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getColor(), engine::Color3B::BLACK);
    // If opacity cascaded, the panel's displayed opacity would be scaled by the root's, and the
    // check 0.1 s into the fade would find it below 255.
    EXPECT_FALSE(root->isCascadeOpacityEnabled())
        << "the panel shows at full opacity while the root fades in";
    game.advance(0.1);
    EXPECT_EQ(panel->getDisplayedOpacity(), 255);
    EXPECT_LT(root->getOpacity(), 255);
}

// A second message used to leave the first one's listener registered (and
// the first dialog on screen for good).
TEST_F(ModalDialogTest, ASecondMessageKeepsOneListenerAndOneDialog) {
    setBool("tutorial_end", true);
    auto first = open("first");
    // The dialog's own (hidden) button listens too; the tap-to-close listener comes on top.
    const size_t dialogOnly = dispatcher()->getListenerCount();
    game.advance(0.4);
    // Kept by reference so that the old listener can still be asked for its registration after the
    // layer has dropped it.
    engine::RefPtr<engine::EventListenerTouchOneByOne> firstListener = layer->touchListener;
    ASSERT_TRUE(firstListener);
    EXPECT_EQ(dispatcher()->getListenerCount(), dialogOnly + 1);

    auto second = open("second");
    // Opening another message takes the first listener and the first dialog away within the call,
    // without a fade and before any frame runs.
    EXPECT_FALSE(firstListener->isRegistered());
    EXPECT_FALSE(onLayer(first));
    EXPECT_TRUE(onLayer(second));
    EXPECT_EQ(dispatcher()->getListenerCount(), dialogOnly);
    tapFree(1);
    EXPECT_TRUE(layer->modalOpen) << "the new message gets its own first moments";
    game.advance(0.4);
    EXPECT_EQ(dispatcher()->getListenerCount(), dialogOnly + 1);

    open("third");   // while the second's listener is registered
    open("fourth");  // while the third's registration is still pending
    // Long enough for a registration still pending from the third message to come through. It
    // would make the count dialogOnly + 2.
    game.advance(0.4);
    EXPECT_EQ(dispatcher()->getListenerCount(), dialogOnly + 1);
    tapFree(2);
    EXPECT_FALSE(layer->modalOpen);
    // No frame has run since the tap, so the fading dialog's own button still counts and only the
    // closing listener is gone.
    EXPECT_EQ(dispatcher()->getListenerCount(), dialogOnly);
}

// The listener is not tied to a node: it used to stay registered after the
// scene was replaced and call the destroyed layer on the next touch.
TEST_F(ModalDialogTest, ReplacingTheSceneTakesTheListenerAlong) {
    // The baseline is a home scene without a message, the same state that each pass ends in.
    const size_t plainScene = dispatcher()->getListenerCount();
    for (double openFor : {0.4, 0.1}) {
        SCOPED_TRACE(openFor > 0.3 ? "registered" : "registration pending");
        layer = enter(SceneId::Home);
        open();
        game.advance(openFor);
        engine::RefPtr<engine::EventListenerTouchOneByOne> listener = layer->touchListener;
        // The member stays empty while the registration is pending, so the pass that waits 0.1 s
        // has no listener object to ask and relies on the count.
        EXPECT_EQ(static_cast<bool>(listener), openFor > 0.3);

        layer = enter(SceneId::Home);
        // Runs well past the moment at which a pending registration from the old scene would have
        // taken effect.
        game.advance(1.0);
        if (listener) {
            EXPECT_FALSE(listener->isRegistered());
            EXPECT_FALSE(dispatcher()->hasEventListener(listener.get()));
        }
        EXPECT_EQ(dispatcher()->getListenerCount(), plainScene);
        tapFree(1);  // would reach freed memory under ASan with the old listener
        EXPECT_FALSE(layer->modalOpen);
    }
}

TEST_F(ModalDialogTest, RemovingTheListenerTwiceIsHarmless) {
    // Nothing has been opened yet, so this call meets an empty touchListener; the last of the
    // three meets one that was just removed.
    layer->removeTouchEvent();
    open();
    game.advance(0.4);
    layer->removeTouchEvent();
    layer->removeTouchEvent();
    tapFree(1);
    EXPECT_TRUE(layer->modalOpen) << "no listener, no closing";
    EXPECT_FALSE(layer->touchListener);
}
