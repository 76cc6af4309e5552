// The promotion and social-link pop-ups: which page each button opens, that
// a page leaves its dialog open, the shown flag of the release promotions,
// and that each one shows what it offers and closes like every other dialog.

#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "MoreDialogFixture.h"
#include "core/BuildSettings.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"

namespace {

// 0 LINE, 1 app, 2 book, 3 social link.
void openPromotion(Common* layer, int dialog) {
    // The numbers are the dialog values in the case tables below. Any number other than 0 to 2
    // opens the social link, so a new dialog needs its own case here first.
    switch (dialog) {
        case 0:
            layer->createLinePrDialog();
            break;
        case 1:
            layer->createAppPrDialog();
            break;
        case 2:
            layer->createBookPrDialog();
            break;
        default:
            layer->createTwitterDialog();
            break;
    }
}

}  // namespace

// The button is a path below imgDialog and may run through a nested panel: root "dialogLinePr"
// with button "layoutPage02/btnDress" is tapped as "dialogLinePr/imgDialog/layoutPage02/btnDress".
struct PageCase {
    int dialog;  // 0 LINE, 1 app, 2 book, 3 social link
    std::string root;
    std::string button;
    std::string url;
};

class PromotionPageTest : public MoreDialogTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PromotionPageTest, PageButtonOpensItsPageAndOnlyCloseCloses) {
    const PageCase& c = GetParam();
    // Taken before the dialog opens, so that earlier plays of the effect do not count. Starting
    // from 2, the test expects 3 after the page button and 4 after the close button.
    const int closeEffects = effectPlays(20);
    openPromotion(layer, c.dialog);
    // These dialogs do not carry the common dialog tag, so the checks below find them by their
    // root name.
    EXPECT_EQ(childrenTagged(TAG_DIALOG), 0);
    press(c.root + "/imgDialog/" + c.button);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], c.url);
    EXPECT_EQ(effectPlays(20), closeEffects + 1);
    // Leaves time for a closing dialog to disappear, so that finding it afterwards shows the page
    // button left it open.
    game.advance(0.5);
    EXPECT_EQ(childrenNamed(c.root), 1);
    press(c.root + "/imgDialog/btnClose");
    EXPECT_EQ(effectPlays(20), closeEffects + 2);
    game.advance(1.0);
    EXPECT_EQ(childrenNamed(c.root), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PromotionPageTest,
    ::testing::Values(PageCase{0, "dialogLinePr", "layoutPage02/btnLineStamp", STICKER_SHOP_URL},
                      PageCase{0, "dialogLinePr", "layoutPage02/btnDress", THEME_SHOP_URL},
                      PageCase{1, "dialogAppPr", "btnDetail", OTHER_APP_URL},
                      PageCase{2, "dialogBookPr", "btnDetail", BOOK_PAGE_URL},
                      PageCase{3, "dialogTwitter", "btnTwitter", SOCIAL_PROFILE_URL}));

TEST_F(MoreDialogTest, BookPromotionSuppressesTheAppPromotion) {
    // The flag must not be set already, or the check after opening would pass without the dialog
    // having done anything.
    EXPECT_NE(game.saved("show_app_release_dialog"), "1");
    layer->createBookPrDialog();
    EXPECT_EQ(game.store().getBoolForKey("show_app_release_dialog", false), true);
    // Reading the flag again after a restart shows that it was really saved and not just held in
    // memory.
    game.restart();
    EXPECT_EQ(game.store().getBoolForKey("show_app_release_dialog", false), true);
}

TEST_F(MoreDialogTest, LinePromotionAndSocialLinkWriteNothing) {
    layer->createLinePrDialog();
    layer->createTwitterDialog();
    // A key that was never written falls back to the default, so absent and false both pass.
    EXPECT_FALSE(game.store().getBoolForKey("show_app_release_dialog", false));
}

// The close cross of the other pop-ups and dialogs.
constexpr const char* CLOSE_CROSS = "layoutdata/common/btn_close.png";
// The width of the dialog frame's border: what lies on it looks half outside.
constexpr float FRAME_BORDER = 6;

struct LookCase {
    int dialog;
    std::string root;
};

// GoogleTest finds this function through the type's namespace and uses it to print the parameter
// in its messages, so it must stay in the same namespace as LookCase.
void PrintTo(const LookCase& c, std::ostream* out) {
    *out << c.root;
}

class PromotionLookTest : public MoreDialogTest, public ::testing::WithParamInterface<LookCase> {
protected:
    // The header's pictures come from the frames the loading scene leaves in
    // the cache; without them they are placeholders over the header's texts.
    void SetUp() override {
        // Replaces the base SetUp instead of calling it, since that would launch the game a second
        // time. Only loadingSheet differs, so a change to the base version has to be repeated
        // here.
        launchGame({.pastTutorial = false, .openingTalkSeen = false, .loadingSheet = true});
        captureLog();
        layer = enter(SceneId::Shop);
    }

    // Appends all descendants, each parent before its own children. The starting node is left out,
    // and the list is not cleared first.
    static void collect(engine::Node* node, std::vector<engine::Node*>& out) {
        for (engine::Node* child : node->getChildren()) {
            out.push_back(child);
            collect(child, out);
        }
    }
};

TEST_P(PromotionLookTest, ShowsAPictureAndALineAndClosesWithACrossInsideItsFrame) {
    openPromotion(layer, GetParam().dialog);
    // Lets the dialog come to rest before its boxes are measured.
    game.advance(1.0);
    engine::Node* root = layer->getChildByName(GetParam().root);
    ASSERT_NE(root, nullptr);
    engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, "imgDialog");
    ASSERT_NE(panel, nullptr);
    const engine::Rect frame = engine::drawnBox(*panel);
    // The border comes off both sides, hence twice from the size: a frame starting at x 20 and 600
    // wide leaves 26 to 614, a width of 588.
    const engine::Rect inside(frame.getMinX() + FRAME_BORDER, frame.getMinY() + FRAME_BORDER,
                              frame.size.width - 2 * FRAME_BORDER, frame.size.height - 2 * FRAME_BORDER);

    auto* close = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(panel, "btnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(isNodeShownOnScreen(*close));
    EXPECT_EQ(close->getNormalImageName(), CLOSE_CROSS);
    EXPECT_TRUE(engine::liesWithin(engine::drawnBox(*close), inside));

    std::vector<engine::Node*> nodes;
    collect(panel, nodes);
    int pictures = 0, lines = 0;
    for (engine::Node* node : nodes) {
        // A hidden node, or one reaching onto the border, is no failure in itself; it just does
        // not count towards the picture and the line required below.
        if (!isNodeShownOnScreen(*node) || !engine::liesWithin(engine::drawnBox(*node), inside)) {
            continue;
        }
        if (auto* picture = dynamic_cast<engine::ui::ImageView*>(node); picture != nullptr) {
            // The negated test adds 1 for a picture with a name and 0 for one without. The text
            // branches count the same way, so empty texts do not pass as a line.
            pictures += !picture->getImageName().empty();
        } else if (auto* text = dynamic_cast<engine::ui::TextBMFont*>(node); text != nullptr) {
            lines += !text->getString().empty();
        } else if (auto* label = dynamic_cast<engine::Label*>(node); label != nullptr) {
            lines += !label->getString().empty();
        }
    }
    EXPECT_GE(pictures, 1) << "a picture of what the dialog offers";
    EXPECT_GE(lines, 1) << "a line saying what its button does";
    // Checks the whole running scene, not just the panel, and reports every fault as a separate
    // failure without stopping at the first.
    for (const std::string& fault : layoutFaults(*engine::Director::getInstance()->getRunningScene())) {
        ADD_FAILURE() << fault;
    }
}

// The root doubles as the test's name, so each root may appear only once in this table and may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Looks, PromotionLookTest,
                         ::testing::Values(LookCase{0, "dialogLinePr"}, LookCase{1, "dialogAppPr"},
                                           LookCase{2, "dialogBookPr"}, LookCase{3, "dialogTwitter"}),
                         [](const auto& info) { return info.param.root; });
