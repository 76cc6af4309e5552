// The heading of every class line, from its first member to as many as play
// can buy (and past that, as a damaged save may say): name and members, their
// icon, the production figure, its icon and its unit word stand in that
// order, apart, inside the status strip, at every frame size.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GameTest.h"
#include "LateGame.h"
#include "OpaqueBox.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"
#include "engine/ui/Helper.h"
#include "scenes/MainScene.h"

namespace {

constexpr float SLACK = 1;
// The texts may shrink to fit, but figures that play reaches stay at least
// this share of their full size.
constexpr float SMALLEST_READABLE_SHARE = 0.75f;
constexpr float FULL_SCALE = 20.0f / 70.0f;

struct HeadingCase {
    const char* name;
    int (*members)(int n);
    bool itemsOwned;
    bool playReaches;
    engine::Size frame;
};

class ClassHeadingTest : public GameTest, public ::testing::WithParamInterface<HeadingCase> {
public:
    ClassHeadingTest() : GameTest(setup()) {}
    static GameHarness::Setup setup() {
        GameHarness::Setup s;
        s.frame = GetParam().frame;
        return s;
    }
};

// The glyph boxes of units [from, to) of a label, as one box.
engine::Rect glyphs(const engine::Label& label, size_t from, size_t to) {
    engine::Rect box;
    for (size_t i = from; i < to; ++i) {
        const engine::Sprite* glyph = label.getLetter(static_cast<int>(i));
        if (glyph != nullptr && glyph->getContentSize().width > 0)
            box = engine::unionOf(box, engine::worldBox(*glyph));
    }
    return box;
}

TEST_P(ClassHeadingTest, NameFigureIconsAndUnitStandApartInTheStrip) {
    const HeadingCase& c = GetParam();
    launchGame();
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        setInt(SavedKeys::classCount(n), c.members(n));
        setBool(SavedKeys::classRelease(n), true);
        setBool(SavedKeys::showClassScenario(n), true);
        setBool(SavedKeys::classItem(n), c.itemsOwned);
    }
    auto* home = enterScene<MainScene>(SceneId::Home, 1.0);
    ASSERT_NE(home, nullptr);
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        SCOPED_TRACE("class " + std::to_string(n));
        engine::Node* line = engine::ui::Helper::seekWidgetByName(home, indexedName("imgClass%02d", n));
        ASSERT_NE(line, nullptr);
        engine::Node* status = engine::ui::Helper::seekWidgetByName(line, "imgStatus");
        ASSERT_NE(status, nullptr);
        auto* left = dynamic_cast<engine::Label*>(status->getChildByTag(TAG_HEADING_LEFT));
        auto* right = dynamic_cast<engine::Label*>(status->getChildByTag(TAG_HEADING_RIGHT));
        engine::Node* countIcon = status->getChildByTag(TAG_COUNT_ICON);
        engine::Node* rateIcon = status->getChildByTag(TAG_RATE_ICON);
        ASSERT_TRUE(left != nullptr && right != nullptr && countIcon != nullptr && rateIcon != nullptr);

        const std::string rate(right->getString());
        const size_t unit = rate.find_last_of(' ') + 1;
        const size_t figureEnd = rate.find_last_not_of(' ', unit - 1) + 1;
        // Left to right, each part clear of the next.
        const engine::Rect parts[] = {
            engine::drawnBox(*left),           opaqueBox(*countIcon),
            glyphs(*right, 0, figureEnd),      opaqueBox(*rateIcon),
            glyphs(*right, unit, rate.size()),
        };
        for (size_t i = 0; i + 1 < std::size(parts); ++i) {
            EXPECT_LE(parts[i].getMaxX(), parts[i + 1].getMinX() + SLACK)
                << "part " << i << " runs into part " << i + 1 << " in \"" << left->getString() << "\" / \""
                << rate << "\"";
        }
        const engine::Rect strip = engine::worldBox(*status);
        for (const engine::Rect& part : parts)
            EXPECT_TRUE(engine::liesWithin(part, strip, SLACK)) << left->getString() << " / " << rate;
        if (c.playReaches) {
            EXPECT_GE(right->getScale(), FULL_SCALE * SMALLEST_READABLE_SHARE) << rate;
            EXPECT_GE(left->getScale(), FULL_SCALE * SMALLEST_READABLE_SHARE) << left->getString();
        }
    }
}

int oneMember(int) {
    return 1;
}
int doubledMembers(int) {
    return 30;
}
int mostMembers(int n) {
    return mostMembersPlayBuys(n);
}
int damagedSave(int) {
    return INT_MAX;
}

constexpr engine::Size DESIGN{640, 1136};
constexpr engine::Size SMALL{320, 568};

INSTANTIATE_TEST_SUITE_P(Figures, ClassHeadingTest,
                         ::testing::Values(HeadingCase{"FirstMember", oneMember, false, true, DESIGN},
                                           HeadingCase{"Doubled", doubledMembers, true, true, DESIGN},
                                           HeadingCase{"MostPlayBuys", mostMembers, true, true, DESIGN},
                                           HeadingCase{"MostPlayBuysSmallFrame", mostMembers, true, true,
                                                       SMALL},
                                           HeadingCase{"DamagedSave", damagedSave, true, false, DESIGN}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
