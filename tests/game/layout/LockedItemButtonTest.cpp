// A button of the lamp, boost and power-up dialogs that cannot be used now
// is covered whole by its lock, shows no word of its own under the padlock,
// and keeps its price readable above the lock.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "GameTest.h"
#include "LayoutCheck.h"
#include "core/SavedKeys.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "scenes/ClassScene.h"
#include "scenes/ShopScene.h"

namespace {

// Each case opens a dialog whose item cannot be used or paid for, finds one button in it by name
// and checks how the lock lies over that button. The open functions write the saved values first,
// then enter the scene, then build the dialog, so the values are in place before the dialog
// exists. One test body runs for every LockCase, comparing boxes in world space and positions
// among the button's children.
struct LockCase {
    const char* name;
    // Opens the dialog with the button locked.
    std::function<void(GameTest&)> open;
    const char* button;
};

// The using lines make these helpers of the base public here, so that the free open functions
// below can call them.
class LockedItemButtonTest : public GameTest, public ::testing::WithParamInterface<LockCase> {
public:
    using GameTest::enterScene;
    using GameTest::setInt;
    using GameTest::setText;
};

void openLampDialog(GameTest& t) {
    // The cast is valid only because the test body passes itself; handing in another GameTest
    // would be undefined behaviour.
    auto& test = static_cast<LockedItemButtonTest&>(t);
    test.setText("tap_count", "100000");
    test.setInt("item_count_game_money", 0);
    test.enterScene<ClassScene>(SceneId::Class)->createLampDialog(2);
}

void openBoostDialog(GameTest& t) {
    auto& test = static_cast<LockedItemButtonTest&>(t);
    test.setInt("item_count_game_money", 0);
    // With no money and none of this boost owned, one setup serves two cases: btnUse and btnHave
    // of the same dialog are both expected to be locked.
    test.setInt(SavedKeys::boostCount(0), 0);
    test.enterScene<ShopScene>(SceneId::Shop)->createItemDialog(0);
}

void openPowerUpDialog(GameTest& t) {
    auto& test = static_cast<LockedItemButtonTest&>(t);
    test.setInt("item_count_game_money", 0);
    test.enterScene<ShopScene>(SceneId::Shop)->createPowerItemDialog(1);
}

bool sameBox(const engine::Rect& a, const engine::Rect& b) {
    constexpr float NEAR = 0.5f;
    // Each edge is compared by itself, so a lock of the right size in the wrong place fails too.
    // Edges at 100.0 and 100.4 match; at 100.0 and 100.5 they do not, as the comparison is strict.
    return std::abs(a.getMinX() - b.getMinX()) < NEAR && std::abs(a.getMaxX() - b.getMaxX()) < NEAR &&
           std::abs(a.getMinY() - b.getMinY()) < NEAR && std::abs(a.getMaxY() - b.getMaxY()) < NEAR;
}

// The position of `child` among its siblings in drawing order.
int drawIndex(const engine::Node& child) {
    // The child must have a parent, which is used without a check.
    const auto& siblings = child.getParent()->getChildren();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == &child)
            return static_cast<int>(i);
    }
    return -1;
}

TEST_P(LockedItemButtonTest, TheLockCoversTheWholeButtonAndOnlyThePriceShows) {
    launchGame();
    setText("current_count", "0");
    GetParam().open(*this);
    game.advance(1.0);
    auto* button = dynamic_cast<engine::ui::Button*>(
        engine::ui::Helper::seekWidgetByName(runningLayer(), GetParam().button));
    // A missing name and a widget that is not a Button both give null here, and the assert ends
    // the test before the pointer is used.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(isNodeShownOnScreen(*button));
    EXPECT_FALSE(button->isEnabled());

    engine::Node* lock = button->getChildByTag(ShopScene::TAG_LOCK_OVERLAY);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(sameBox(engine::worldBox(*lock), engine::worldBox(*button)))
        << "lock " << engine::worldBox(*lock).size.width << " wide on a button "
        << engine::worldBox(*button).size.width << " wide";

    // A word painted in the button's own picture would lie under the padlock.
    if (!button->getTitleText().empty()) {
        // The title text tells that the button carries a word, so its locked picture must differ
        // from the normal one. A button without a title skips this check.
        EXPECT_NE(button->getShownImageName(), button->getNormalImageName())
            << "\"" << button->getTitleText() << "\" shows under the lock";
    }
    for (engine::Node* child : button->getChildren()) {
        // Later siblings are drawn on top: with the lock at index 1, a label at 2 passes and one
        // at 0 fails.
        if (dynamic_cast<engine::Label*>(child) != nullptr) {
            EXPECT_GT(drawIndex(*child), drawIndex(*lock)) << nodePath(*child) << " is drawn under the lock";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LockedItemButtonTest,
                         ::testing::Values(LockCase{"LampBuy", openLampDialog, "btnHave"},
                                           LockCase{"BoostUse", openBoostDialog, "btnUse"},
                                           LockCase{"BoostBuy", openBoostDialog, "btnHave"},
                                           LockCase{"PowerUpBuy", openPowerUpDialog, "btnHave"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
