// The help dialog: paging through the four pictures with the arrows, one
// picture at a time, and every opening starting on page 1.

#include <gtest/gtest.h>

#include <string>

#include "HeaderDialogFixture.h"
#include "core/IndexedName.h"

namespace {

class HelpDialogTest : public HeaderDialogTest {
protected:
    void open() {
        if (layer == nullptr)
            layer = enter(SceneId::Home);
        layer->createHelpDialog();
        root = layer->getChildByTag(TAG_DIALOG);
        ASSERT_NE(root, nullptr);
        game.advance(1.0);
    }
    // The one visible page picture; 0 when none or more than one shows.
    int shownPage() const {
        int shown = 0;
        for (int page = 1; page <= 4; ++page) {
            if (widget(root, indexedName("img%02d", page))->isVisible())
                shown = shown == 0 ? page : -1;
        }
        return shown < 0 ? 0 : shown;
    }
    bool arrowShown(const char* name) const { return game.find(name) != nullptr; }
    void page(const char* arrow) { ASSERT_TRUE(game.tap(arrow)) << arrow; }

    Common* layer = nullptr;
    engine::Node* root = nullptr;
};

TEST_F(HelpDialogTest, ArrowsPageThroughAllFourPicturesAndBack) {
    open();
    struct Step {
        const char* arrow;
        int page;
        bool left;
        bool right;
    };
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(arrowShown("helpLeftArrow"));
    EXPECT_TRUE(arrowShown("helpRightArrow"));
    const Step steps[] = {
        {"helpRightArrow", 2, true, true},  {"helpRightArrow", 3, true, true},
        {"helpRightArrow", 4, true, false}, {"helpLeftArrow", 3, true, true},
        {"helpLeftArrow", 2, true, true},   {"helpLeftArrow", 1, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.arrow) + " to page " + std::to_string(step.page));
        page(step.arrow);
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
    EXPECT_FALSE(layer->closeButton->isEnabled());
    game.advance(1.0);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);

    open();
    EXPECT_EQ(layer->helpPage, 1);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(arrowShown("helpLeftArrow"));
}

}  // namespace
