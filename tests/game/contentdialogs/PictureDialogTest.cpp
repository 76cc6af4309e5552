// The picture dialog: the class's picture share, and the ending that closing
// the tenth picture on the home scene starts.

#include <gtest/gtest.h>

#include <string>

#include "ContentDialogFixture.h"
#include "core/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace {

// Tests call collectPictures() before open(), so the saved flags are in place when the scene and
// its dialog are built.
class PictureDialogTest : public ContentDialogTest {
protected:
    void collectPictures(int count) {
        for (int n = 1; n <= count; ++n) {
            setBool(SavedKeys::classPicture(n), true);
        }
    }
    // Opens the dialog and returns its root, or null if nothing carries TAG_DIALOG. The root is
    // looked up before the clock moves, so createPictureDialog() has to attach it at once; the
    // second that follows lets the opening finish before a test taps.
    engine::Node* open(int sceneId, int classNumber) {
        layer = enter(sceneId);
        layer->createPictureDialog(classNumber);
        engine::Node* root = layer->getChildByTag(TAG_DIALOG);
        game.advance(1.0);
        return root;
    }
    engine::Node* endingCover() const { return layer->getChildByName("pictureEndingFade"); }

    Common* layer = nullptr;
};

TEST_F(PictureDialogTest, SharesThePictureOfTheClassWithEveryKindAndStaysOpen) {
    engine::Node* root = open(SceneId::Shop, 3);
    ASSERT_NE(root, nullptr);
    // The cast brings the stored button to its Widget base, so the two pointers are compared as
    // the same type.
    EXPECT_EQ(static_cast<engine::ui::Widget*>(layer->lineButton), widget(root, "btnLine"));
    ASSERT_TRUE(game.tap("dialogPicture/btnLine"));
    ASSERT_TRUE(game.tap("dialogPicture/btnTwitter"));
    ASSERT_TRUE(game.tap("dialogPicture/btnFacebook"));
    ASSERT_TRUE(game.tap("dialogPicture/btnLine"));
    // A recorded share reads kind|image|text. Class 3 gives memories_03.png, so the class number
    // is padded to two digits.
    const std::string tail =
        "|share_memories/memories_03.png|I found a picture of the Puddle Dancers! #TapStage "
        "https://example.com/tapstage";
    // The records follow the order of the taps. The second 2 comes from pressing btnLine again,
    // which shows that a share leaves the buttons working.
    EXPECT_EQ(shares(), (std::vector<std::string>{"2" + tail, "0" + tail, "1" + tail, "2" + tail}));
    EXPECT_FALSE(layer->sharePending) << "a picture share earns no share boost";
    game.advance(0.5);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), root);
}

TEST_F(PictureDialogTest, ShowsTheClassPictureAboveTheButtons) {
    engine::Node* root = open(SceneId::Shop, 7);
    engine::Node* panel = widget(root, "imgDialog");
    engine::Sprite* picture = nullptr;
    // The picture is found by its type among the panel's direct children, since the test has no
    // name or tag for it.
    for (engine::Node* child : panel->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            picture = sprite;
    }
    ASSERT_NE(picture, nullptr);
    // The anchor is the middle of the bottom edge, so the height of 190 below is where the
    // picture's lower edge rests, whatever its size.
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(picture->getPositionX(), panel->getContentSize().width * 0.5f + 12);
    EXPECT_FLOAT_EQ(picture->getPositionY(), 190);
}

struct EndingCase {
    const char* name;
    int sceneId;
    int pictures;
    bool endingSeen;
    bool startsEnding;
};

class PictureEndingTest : public PictureDialogTest, public ::testing::WithParamInterface<EndingCase> {};

// Every case opens the dialog of class 10, even the one with nine pictures, so the outcome hangs
// on the saved flags and the scene, not on the class shown.
TEST_P(PictureEndingTest, ClosingStartsTheEndingOnlyForTheLastPictureAtHome) {
    const EndingCase c = GetParam();
    collectPictures(c.pictures);
    setBool("show_ending", c.endingSeen);
    open(c.sceneId, 10);
    // A full set is not enough for the ending: in the shop case this is true and still no cover
    // may appear.
    EXPECT_EQ(layer->allReleasePicture(), c.pictures == CLASS_COUNT);
    ASSERT_TRUE(game.tap("dialogPicture/btnClose"));
    // A second press during the fade must not start a second ending.
    game.tap("dialogPicture/btnClose");
    game.advance(0.2);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);
    // Covers are counted by hand because a lookup by name returns a single node and would hide a
    // second one.
    int covers = 0;
    for (engine::Node* child : layer->getChildren()) {
        covers += child->getName() == "pictureEndingFade" ? 1 : 0;
    }
    EXPECT_EQ(covers, c.startsEnding ? 1 : 0);
    if (!c.startsEnding) {
        return;
    }
    engine::Node* cover = endingCover();
    EXPECT_EQ(cover->getLocalZOrder(), Z_FADE);
    game.advance(2.5);
    EXPECT_EQ(endingCover(), nullptr) << "the cover fades out and goes";
}

// The last three cases each change one condition of the first: the scene, the ending already seen,
// or the number of pictures.
INSTANTIATE_TEST_SUITE_P(Cases, PictureEndingTest,
                         ::testing::Values(EndingCase{"TenthAtHome", SceneId::Home, 10, false, true},
                                           EndingCase{"TenthInTheShop", SceneId::Shop, 10, false, false},
                                           EndingCase{"EndingAlreadySeen", SceneId::Home, 10, true, false},
                                           EndingCase{"NinePictures", SceneId::Home, 9, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
