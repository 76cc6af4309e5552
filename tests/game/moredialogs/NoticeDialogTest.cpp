// The notices nothing in the game opens yet: they build and close cleanly.

#include <string>

#include "MoreDialogFixture.h"
#include "core/BuildSettings.h"

// Opens each notice directly on the layer, closes it by its button or by a tap on the screen, and
// counts the layer's children by name to see that it is gone.
TEST_F(MoreDialogTest, LastReleaseCloseClearsBusyAndRemoves) {
    // Starts as true, since a flag that was false from the outset would prove nothing after the
    // press.
    layer->releaseBusy = true;
    layer->createLastReleaseDialog();
    EXPECT_EQ(childrenTagged(TAG_DIALOG), 1);
    press("dialogNotice/imgDialog/btnClose");
    EXPECT_FALSE(layer->releaseBusy);
    game.advance(0.5);
    EXPECT_EQ(childrenNamed("dialogNotice"), 0);
}

TEST_F(MoreDialogTest, NotReleaseNoticeClosesOnATapAfterHalfASecond) {
    layer->createNotReleaseDialog();
    EXPECT_TRUE(layer->modalOpen);
    EXPECT_EQ(childrenNamed("dialogStill"), 1);
    // Opening it again replaces it.
    layer->createNotReleaseDialog();
    EXPECT_EQ(childrenNamed("dialogStill"), 1);
    // Waits just past the half second before tapping.
    game.advance(0.6);
    game.touch(10, 10);
    game.advance(1.0);
    EXPECT_EQ(childrenNamed("dialogStill"), 0);
}

TEST_F(MoreDialogTest, CountdownWithoutItsPictureStillOpensAndLinks) {
    layer->createCountdownDialog(3);
    press("dialogCountdown/imgDialog/btnDetail");
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], SOCIAL_PROFILE_URL);
    press("dialogCountdown/imgDialog/btnClose");
    game.advance(1.0);
    EXPECT_EQ(childrenNamed("dialogCountdown"), 0);
}
