// Which widget a touch reaches, and what it reports.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Vec2;
using engine::ui::Button;
using engine::ui::Layout;
using engine::ui::Widget;

// A button of 100 x 50 centred at (250, 250): world box x 200..300, y 225..275.
// It sits in a panel at (100, 100) that sits in a plain node.
struct Stage {
    engine::Node* grandparent = nullptr;
    Layout* panel = nullptr;
    Button* button = nullptr;
};

struct TouchStep {
    char phase;  // b(egan), m(oved), e(nded), c(ancelled)
    Vec2 at;
};

struct TouchCase {
    const char* name;
    std::function<void(Stage&)> arrange;
    std::vector<TouchStep> steps;
    const char* expected;
};

const Vec2 INSIDE(250, 250);
const Vec2 OUTSIDE(20, 20);

std::ostream& operator<<(std::ostream& out, const TouchCase& c) {
    return out << c.name;
}

class WidgetTouchRules : public ui_test::UiTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(WidgetTouchRules, ReportsTheExpectedEvents) {
    Stage stage;
    stage.grandparent = engine::Node::create();
    stage.panel = Layout::create();
    stage.panel->setPosition(100, 100);
    stage.panel->setContentSize(engine::Size(300, 300));
    stage.button = Button::create();
    stage.button->setContentSize(engine::Size(100, 50));
    stage.button->setPosition(150, 150);
    stage.panel->addChild(stage.button);
    stage.grandparent->addChild(stage.panel);
    scene->addChild(stage.grandparent);
    GetParam().arrange(stage);

    ui_test::TouchJournal journal;
    journal.attach(stage.button);
    for (const TouchStep& step : GetParam().steps) {
        switch (step.phase) {
            case 'b':
                dispatcher()->dispatchTouchBegan(0, step.at);
                break;
            case 'm':
                dispatcher()->dispatchTouchMoved(0, step.at);
                break;
            case 'e':
                dispatcher()->dispatchTouchEnded(0, step.at);
                break;
            default:
                dispatcher()->dispatchTouchCancelled(0, step.at);
                break;
        }
    }
    EXPECT_EQ(journal.events, GetParam().expected);
}

const std::vector<TouchStep> TAP = {{'b', INSIDE}, {'e', INSIDE}};

INSTANTIATE_TEST_SUITE_P(
    Table, WidgetTouchRules,
    ::testing::Values(
        TouchCase{"plain_tap_ends", [](Stage&) {}, TAP, "BE"},
        TouchCase{"disabled_gets_nothing", [](Stage& s) { s.button->setEnabled(false); }, TAP, ""},
        TouchCase{"touch_disabled_gets_nothing", [](Stage& s) { s.button->setTouchEnabled(false); }, TAP, ""},
        TouchCase{"touch_reenabled_works",
                  [](Stage& s) {
                      s.button->setTouchEnabled(false);
                      s.button->setTouchEnabled(true);
                  },
                  TAP, "BE"},
        TouchCase{"hidden_itself", [](Stage& s) { s.button->setVisible(false); }, TAP, ""},
        TouchCase{"hidden_widget_parent", [](Stage& s) { s.panel->setVisible(false); }, TAP, ""},
        TouchCase{"hidden_plain_ancestor", [](Stage& s) { s.grandparent->setVisible(false); }, TAP, ""},
        TouchCase{"opacity_zero_still_touchable",
                  [](Stage& s) {
                      s.button->setOpacity(0);
                      s.panel->setOpacity(0);
                  },
                  TAP, "BE"},
        TouchCase{"began_outside_is_not_claimed", [](Stage&) {}, {{'b', OUTSIDE}, {'e', INSIDE}}, ""},
        TouchCase{"released_outside_cancels", [](Stage&) {}, {{'b', INSIDE}, {'e', OUTSIDE}}, "BC"},
        TouchCase{"moved_out_and_back_ends",
                  [](Stage&) {},
                  {{'b', INSIDE}, {'m', OUTSIDE}, {'m', INSIDE}, {'e', INSIDE}},
                  "BMME"},
        TouchCase{"engine_cancel_cancels", [](Stage&) {}, {{'b', INSIDE}, {'c', INSIDE}}, "BC"},
        TouchCase{
            "edge_of_the_box_counts", [](Stage&) {}, {{'b', Vec2(200, 225)}, {'e', Vec2(300, 275)}}, "BE"},
        TouchCase{"just_outside_the_box", [](Stage&) {}, {{'b', Vec2(199, 250)}, {'e', Vec2(199, 250)}}, ""}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

using WidgetTouchTest = ui_test::UiTest;

Button* addButton(engine::Node* parent, const Vec2& at, int z = 0) {
    Button* button = Button::create();
    button->setContentSize(engine::Size(100, 50));
    button->setPosition(at);
    parent->addChild(button, z);
    return button;
}

TEST_F(WidgetTouchTest, TopmostOfTwoOverlappingButtonsWinsAndSwallows) {
    Button* lower = addButton(scene, Vec2(250, 250));
    Button* upper = addButton(scene, Vec2(260, 250));
    ui_test::TouchJournal lowerJournal, upperJournal;
    lowerJournal.attach(lower);
    upperJournal.attach(upper);

    tap(Vec2(255, 250));
    EXPECT_EQ(upperJournal.events, "BE");
    EXPECT_EQ(lowerJournal.events, "");

    // Drawn order, not arrival: a higher z puts the older button on top.
    lower->setLocalZOrder(5);
    tap(Vec2(255, 250));
    EXPECT_EQ(lowerJournal.events, "BE");
    EXPECT_EQ(upperJournal.events, "BE");

    // Only the lower one is under this point.
    tap(Vec2(205, 250));
    EXPECT_EQ(lowerJournal.events, "BEBE");
}

TEST_F(WidgetTouchTest, WithoutSwallowingTheTouchAlsoReachesTheWidgetBelow) {
    Button* lower = addButton(scene, Vec2(250, 250));
    Button* upper = addButton(scene, Vec2(250, 250));
    upper->setSwallowTouches(false);
    ui_test::TouchJournal lowerJournal, upperJournal;
    lowerJournal.attach(lower);
    upperJournal.attach(upper);
    tap(Vec2(250, 250));
    EXPECT_EQ(upperJournal.events, "BE");
    EXPECT_EQ(lowerJournal.events, "BE");
}

TEST_F(WidgetTouchTest, TouchEnabledPanelAboveButtonsBlocksThemButAPlainPanelDoesNot) {
    Button* button = addButton(scene, Vec2(250, 250));
    ui_test::TouchJournal journal;
    journal.attach(button);
    Layout* cover = Layout::create();
    cover->setContentSize(engine::Size(640, 1136));
    scene->addChild(cover, 10);

    tap(Vec2(250, 250));
    EXPECT_EQ(journal.events, "BE");

    cover->setTouchEnabled(true);
    tap(Vec2(250, 250));
    EXPECT_EQ(journal.events, "BE");
}

TEST_F(WidgetTouchTest, ChildOfARotatedScaledParentIsHitWhereItIsDrawn) {
    engine::Node* turned = engine::Node::create();
    turned->setPosition(300, 300);
    turned->setRotation(90);  // clockwise: parent (x, y) lands at (2y, -2x) from (300, 300)
    turned->setScale(2);
    scene->addChild(turned);
    Button* button = Button::create();
    button->setContentSize(engine::Size(40, 20));
    button->setAnchorPoint(Vec2(0, 0));
    button->setPosition(10, 0);  // covers parent x 10..50, y 0..20
    turned->addChild(button);
    ui_test::TouchJournal journal;
    journal.attach(button);

    // Where it would be without the parent's turn and scale.
    tap(Vec2(330, 310));
    EXPECT_EQ(journal.events, "");
    // The centre (30, 10) of its parent-space box, transformed.
    tap(Vec2(320, 240));
    EXPECT_EQ(journal.events, "BE");
    EXPECT_TRUE(button->hitTest(Vec2(339, 201)));   // near parent (49.5, 19.5)
    EXPECT_FALSE(button->hitTest(Vec2(341, 240)));  // parent y 20.5: beyond the top edge
}

TEST_F(WidgetTouchTest, ContentOfAScrollViewIsTouchableOnlyInsideTheView) {
    auto* view = engine::ui::ScrollView::create();
    view->setContentSize(engine::Size(200, 200));
    view->setInnerContainerSize(engine::Size(200, 1000));
    view->setPosition(0, 300);  // view: y 300..500
    scene->addChild(view);
    // The top is shown: inner y 800 is at world 300, so inner y 790 is world 290.
    Button* straddling = addButton(view, Vec2(100, 790));  // world y 265..315
    ui_test::TouchJournal journal;
    journal.attach(straddling);

    tap(Vec2(100, 280));
    EXPECT_EQ(journal.events, "");
    tap(Vec2(100, 310));
    EXPECT_EQ(journal.events, "BE");
    // Releasing below the view, though still on the button, is not a press.
    dispatcher()->dispatchTouchBegan(0, Vec2(100, 310));
    dispatcher()->dispatchTouchEnded(0, Vec2(100, 280));
    EXPECT_EQ(journal.events, "BEBC");
}

TEST_F(WidgetTouchTest, MovedGoesToTheClaimantAnywhereWithWorldPositions) {
    Button* button = addButton(scene, Vec2(250, 250));
    std::vector<Vec2> moves;
    button->addTouchEventListener([&](engine::Ref* sender, Widget::TouchEventType type) {
        EXPECT_EQ(sender, button);
        if (type == Widget::TouchEventType::MOVED)
            moves.push_back(button->getTouchMovePosition());
    });
    dispatcher()->dispatchTouchBegan(0, Vec2(250, 250));
    dispatcher()->dispatchTouchMoved(0, Vec2(250, 290));
    dispatcher()->dispatchTouchMoved(0, Vec2(600, 1000));
    dispatcher()->dispatchTouchEnded(0, Vec2(600, 1001));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], Vec2(250, 290));
    EXPECT_EQ(moves[1], Vec2(600, 1000));
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(250, 250));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(600, 1001));
}

TEST_F(WidgetTouchTest, DisablingDuringAPressCancelsTheRelease) {
    Button* button = addButton(scene, Vec2(250, 250));
    ui_test::TouchJournal journal;
    journal.attach(button);
    dispatcher()->dispatchTouchBegan(0, Vec2(250, 250));
    button->setEnabled(false);
    dispatcher()->dispatchTouchEnded(0, Vec2(250, 250));
    EXPECT_EQ(journal.events, "BC");
}

TEST_F(WidgetTouchTest, ANewHandlerReplacesThePreviousOne) {
    Button* button = addButton(scene, Vec2(250, 250));
    std::string calls;
    button->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType) { calls += "first "; });
    button->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED)
            calls += "second";
    });
    tap(Vec2(250, 250));
    EXPECT_EQ(calls, "second");
}

TEST_F(WidgetTouchTest, AHandlerMayRemoveItsOwnDialog) {
    Layout* dialog = Layout::create();
    dialog->setContentSize(engine::Size(640, 1136));
    scene->addChild(dialog);
    Button* close = addButton(dialog, Vec2(250, 250));
    int ended = 0;
    close->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType type) {
        if (type != Widget::TouchEventType::ENDED)
            return;
        ++ended;
        dialog->removeFromParent();
    });
    tap(Vec2(250, 250));
    engine::AutoreleasePool::getInstance().clear();
    tap(Vec2(250, 250));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetTouchTest, AWidgetTakesTouchesOnlyWhileItIsInTheRunningScene) {
    Button* button = Button::create();
    button->setContentSize(engine::Size(100, 50));
    button->setPosition(250, 250);
    ui_test::TouchJournal journal;
    journal.attach(button);
    engine::RefPtr<Button> keep(button);

    tap(Vec2(250, 250));
    scene->addChild(button);
    tap(Vec2(250, 250));
    button->removeFromParent();
    tap(Vec2(250, 250));
    scene->addChild(button);
    tap(Vec2(250, 250));
    EXPECT_EQ(journal.events, "BEBE");
}

}  // namespace
