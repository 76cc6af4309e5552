// The settings dialog's frame writes "Settings" on a plate across its top;
// the switches and buttons below keep clear of it, at every frame size.

#include <gtest/gtest.h>

#include "GameTest.h"
#include "engine/render/DrawnBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"

namespace {

// The frame's title plate, from its top edge down: the band its picture draws.
constexpr float PLATE_BOTTOM_FROM_TOP = 86;

class SettingDialogTitleTest : public GameTest, public ::testing::WithParamInterface<engine::Size> {
public:
    SettingDialogTitleTest() : GameTest(setup()) {}
    static GameHarness::Setup setup() {
        GameHarness::Setup s;
        s.frame = GetParam();
        return s;
    }
};

TEST_P(SettingDialogTitleTest, EveryButtonStandsBelowTheTitlePlate) {
    launchGame();
    enterScene(SceneId::Home)->createSettingDialog();
    game.advance(1.0);
    engine::Node* panel = engine::ui::Helper::seekWidgetByName(runningLayer(), "imgDialog");
    ASSERT_NE(panel, nullptr);
    const engine::Rect frame = engine::worldBox(*panel);
    const float plateBottom = frame.getMaxY() - PLATE_BOTTOM_FROM_TOP;

    // The layout marks the plate, so that the layout check guards it too.
    engine::Node* plate = engine::ui::Helper::seekWidgetByName(panel, "imgTitle");
    ASSERT_NE(plate, nullptr);
    EXPECT_NEAR(engine::worldBox(*plate).getMinY(), plateBottom, 1);

    int buttons = 0;
    for (engine::Node* child : panel->getChildren()) {
        if (dynamic_cast<engine::ui::Button*>(child) == nullptr || !child->isVisible())
            continue;
        ++buttons;
        const engine::Rect box = engine::worldBox(*child);
        EXPECT_LE(box.getMaxY(), plateBottom) << child->getName() << " reaches into the title plate";
        EXPECT_GE(box.getMinY(), frame.getMinY()) << child->getName() << " leaves the frame";
    }
    EXPECT_EQ(buttons, 8);
}

INSTANTIATE_TEST_SUITE_P(Frames, SettingDialogTitleTest,
                         ::testing::Values(engine::Size(640, 1136), engine::Size(320, 568)),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
