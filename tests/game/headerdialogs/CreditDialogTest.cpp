// The credit page: shown above the dialogs, closing only itself.

#include <gtest/gtest.h>

#include "HeaderDialogFixture.h"

namespace {

using CreditDialogTest = HeaderDialogTest;

TEST_F(CreditDialogTest, OpensAbovePopUpsAndClosesWithItsButton) {
    Common* layer = enter(SceneId::Home);
    layer->createCreditDialog();
    engine::ui::Widget* credit = layer->modalDialog;
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->getLocalZOrder(), Z_POPUP);
    EXPECT_FALSE(layer->modalOpen) << "no tap-to-close listener";
    game.advance(1.0);
    engine::AudioEngine::clearRecord();
    ASSERT_TRUE(game.tap("btnClose"));
    EXPECT_EQ(effectPlays(20), 1);
    EXPECT_EQ(layer->modalDialog, nullptr);
    game.advance(1.0);
    EXPECT_EQ(game.find("btnClose"), nullptr);
}

TEST_F(CreditDialogTest, ClosingAnOlderPageLeavesTheNewerOneOpen) {
    Common* layer = enter(SceneId::Home);
    layer->createCreditDialog();
    engine::ui::Widget* first = layer->modalDialog;
    layer->createCreditDialog();
    engine::ui::Widget* second = layer->modalDialog;
    game.advance(1.0);
    first->retain();
    // The older page's close acts on the older page, not on what modalDialog
    // holds now; the newer page steps aside so the tap reaches the older one.
    second->setVisible(false);
    ASSERT_TRUE(game.tap("btnClose"));
    second->setVisible(true);
    game.advance(1.0);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), layer);
    EXPECT_EQ(layer->modalDialog, second);
    first->release();
}

}  // namespace
