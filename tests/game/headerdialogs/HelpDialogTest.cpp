// The help dialog: paging through the four pictures with the arrows, one
// picture at a time, and every opening starting on page 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeaderDialogFixture.h"
#include "core/IndexedName.h"

namespace {

// Keeps one layer for the whole test, so a second open() happens in the same scene and meets
// whatever the first dialog left behind in the layer.
class HelpDialogTest : public HeaderDialogTest {
protected:
    void open() {
        if (layer == nullptr)
            layer = enter(SceneId::Home);
        layer->createHelpDialog();
        root = layer->getChildByTag(TAG_DIALOG);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(root, nullptr);
        game.advance(1.0);
    }
    // The one visible page picture; 0 when none or more than one shows.
    int shownPage() const {
        // Holds 0 while nothing visible has been found, then the page, then -1 from the second
        // visible picture on. With pages 2 and 3 both visible it goes 0, 2, -1 and the result is
        // 0, so an overlap can never pass for a valid page.
        int shown = 0;
        for (int page = 1; page <= 4; ++page) {
            if (widget(root, indexedName("img%02d", page))->isVisible())
                shown = shown == 0 ? page : -1;
        }
        return shown < 0 ? 0 : shown;
    }
    // Relies on game.find giving null for an arrow that is hidden, which is how the dialog takes
    // away the arrow at either end.
    bool arrowShown(const char* name) const { return game.find(name) != nullptr; }
    void page(const char* arrow) { ASSERT_TRUE(game.tap(arrow)) << arrow; }

    Common* layer = nullptr;
    engine::Node* root = nullptr;
};

TEST_F(HelpDialogTest, ArrowsPageThroughAllFourPicturesAndBack) {
    open();
    // One tap and the state expected after it: the page reached and whether each arrow can still
    // be found.
    struct Step {
        const char* arrow;
        int page;
        bool left;
        bool right;
    };
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(arrowShown("helpLeftArrow"));
    EXPECT_TRUE(arrowShown("helpRightArrow"));
    // Walks 1, 2, 3, 4 and back to 1. Page 4 is the only stop without a right arrow and page 1 the
    // only one without a left arrow.
    const Step steps[] = {
        {"helpRightArrow", 2, true, true},  {"helpRightArrow", 3, true, true},
        {"helpRightArrow", 4, true, false}, {"helpLeftArrow", 3, true, true},
        {"helpLeftArrow", 2, true, true},   {"helpLeftArrow", 1, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.arrow) + " to page " + std::to_string(step.page));
        page(step.arrow);
        // The counter and the visible picture are checked separately, because one could move
        // without the other.
        EXPECT_EQ(layer->helpPage, step.page);
        EXPECT_EQ(shownPage(), step.page);
        EXPECT_EQ(arrowShown("helpLeftArrow"), step.left);
        EXPECT_EQ(arrowShown("helpRightArrow"), step.right);
    }
}

TEST_F(HelpDialogTest, ReopeningAfterClosingOnPageThreeShowsPageOne) {
    open();
    page("helpRightArrow");
    page("helpRightArrow");
    ASSERT_EQ(shownPage(), 3);
    ASSERT_TRUE(game.tap("btnClose"));
    // Checked before any time runs: the button is disabled by the tap itself, while the dialog is
    // gone only after the second that follows.
    EXPECT_FALSE(layer->closeButton->isEnabled());
    game.advance(1.0);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);

    // The layer is the same one that last stood on page 3, so page 1 can only come from
    // createHelpDialog setting helpPage anew.
    open();
    EXPECT_EQ(layer->helpPage, 1);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(arrowShown("helpLeftArrow"));
}

}  // namespace

namespace {

// The box a node covers on the screen.
engine::Rect screenBox(const engine::Node* node) {
    // Converts two opposite corners instead of reading position and size, so the anchor, the
    // parents' offsets and any scaling are included. A node 100 wide drawn at half scale gives a
    // box 50 wide. Boxes of nodes with different parents can then be compared.
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// The pictures of a dialog's pages: the help's "img01" to "img04", the
// pictures the memo puts on its two pages.
std::vector<engine::Node*> pagePictures(engine::Node* panel) {
    // One function serves both dialogs: names that a panel does not have are skipped, so help adds
    // its img pictures and memo the sprites in its page layouts. Pages that are hidden at the
    // moment are included, so an arrow may not lie over any page.
    std::vector<engine::Node*> pictures;
    for (int page = 1; page <= 4; ++page) {
        if (engine::Node* picture = engine::ui::Helper::seekWidgetByName(panel, indexedName("img%02d", page)))
            pictures.push_back(picture);
    }
    for (const char* page : {"layoutPage01", "layoutPage02"}) {
        if (engine::Node* holder = engine::ui::Helper::seekWidgetByName(panel, page)) {
            for (engine::Node* child : holder->getChildren()) {
                // Takes plain sprites only; other kinds of children in the page layout are not
                // pictures.
                if (child->getDescriptionType() == "Sprite")
                    pictures.push_back(child);
            }
        }
    }
    return pictures;
}

}  // namespace

// The memo and help dialogs share their paging arrows: each stands inside its
// dialog's frame, the two as far from either side, never across the edge.
TEST_F(HeaderDialogTest, PagingArrowsStandInsideTheirFrameOnBothSides) {
    Common* layer = enter(SceneId::Home);
    // The prefix names the arrows of a dialog, and the function opens it. The lambdas capture
    // nothing, which is what lets them convert to plain function pointers.
    struct Dialog {
        const char* prefix;
        void (*open)(Common*);
    };
    const Dialog dialogs[] = {{"help", [](Common* l) { l->createHelpDialog(); }},
                              {"memo", [](Common* l) { l->createMemoDialog(1); }}};
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.prefix);
        // Clears the previous round's dialog first. Both dialogs use the same tag, so otherwise
        // getChildByTag could return the help dialog while the memo is being checked.
        while (engine::Node* old = layer->getChildByTag(TAG_DIALOG)) {
            layer->removeChild(old, true);
        }
        d.open(layer);
        game.advance(1.0);
        engine::Node* root = layer->getChildByTag(TAG_DIALOG);
        ASSERT_NE(root, nullptr);
        engine::Node* panel = widget(root, "imgDialog");
        engine::Node* left = panel->getChildByName(std::string(d.prefix) + "LeftArrow");
        engine::Node* right = panel->getChildByName(std::string(d.prefix) + "RightArrow");
        ASSERT_TRUE(panel && left && right);
        const engine::Rect frame = screenBox(panel);
        const engine::Rect l = screenBox(left);
        const engine::Rect r = screenBox(right);
        EXPECT_GE(l.getMinX(), frame.getMinX()) << "the left arrow crosses the frame's edge";
        EXPECT_LE(r.getMaxX(), frame.getMaxX()) << "the right arrow crosses the frame's edge";
        // Compares the gap left of the left arrow with the gap right of the right one, allowing
        // one unit. With a frame from 20 to 620, a left arrow starting at 30 and a right arrow
        // ending at 610 both give 10.
        EXPECT_NEAR(l.getMinX() - frame.getMinX(), frame.getMaxX() - r.getMaxX(), 1)
            << "as far from either side";
        EXPECT_FLOAT_EQ(l.getMidY(), r.getMidY());
        // Nor do they lie over the page they turn.
        for (engine::Node* page : pagePictures(panel)) {
            const engine::Rect p = screenBox(page);
            EXPECT_LE(l.getMaxX(), p.getMinX()) << "the left arrow covers a page";
            EXPECT_GE(r.getMinX(), p.getMaxX()) << "the right arrow covers a page";
        }
    }
}
