// The wheel's result and time-out dialogs while they close: their pressed
// buttons go dead and keep their word, and the dialog fades in its own
// 0.1 s even when the press starts a reward video.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PngFile.h"
#include "WheelFixture.h"
#include "engine/ui/Button.h"

namespace {

int luma(const engine::Color4B& c) {
    return (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
}

// Whether the picture `shown` still shows the word (and icon) of the button's
// picture `normal`: the white strokes of the word must stand out of the
// shown picture's body colour, not melt into a blank pill.
::testing::AssertionResult keepsTheWordOf(const std::string& normal, const std::string& shown) {
    test_common::PngPicture word;
    test_common::PngPicture picture;
    if (!test_common::readPng(GameHarness::assetsDir() + "/" + normal, word) ||
        !test_common::readPng(GameHarness::assetsDir() + "/" + shown, picture)) {
        return ::testing::AssertionFailure() << normal << " or " << shown << " is no picture of the pack";
    }
    if (word.width != picture.width || word.height != picture.height) {
        return ::testing::AssertionFailure() << shown << " is not the size of " << normal;
    }
    std::vector<int> body;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).a == 255) {
                body.push_back(luma(picture.at(x, y)));
            }
        }
    }
    std::nth_element(body.begin(), body.begin() + static_cast<long>(body.size() / 2), body.end());
    const int bodyLuma = body.empty() ? 0 : body[body.size() / 2];
    int strokes = 0;
    int standingOut = 0;
    for (int y = 0; y < word.height; ++y) {
        for (int x = 0; x < word.width; ++x) {
            const engine::Color4B c = word.at(x, y);
            if (c.a == 255 && c.r > 235 && c.g > 235 && c.b > 235) {
                ++strokes;
                standingOut += std::abs(luma(picture.at(x, y)) - bodyLuma) > 50 ? 1 : 0;
            }
        }
    }
    if (strokes < 30 || standingOut * 5 < strokes * 4) {
        return ::testing::AssertionFailure() << shown << " shows " << standingOut << " of the " << strokes
                                             << " strokes of the word of " << normal;
    }
    return ::testing::AssertionSuccess();
}

struct ClosingCase {
    const char* name;
    bool timeOut;       // the time-out notice, else the result dialog
    const char* press;  // the button pressed (a video is ready for the video buttons)
};

std::ostream& operator<<(std::ostream& out, const ClosingCase& c) {
    return out << c.name;
}

class WheelDialogClosingTest : public WheelTest {
protected:
    void SetUp() override {
        WheelTest::SetUp();
        Adfurikun::ADFMovieReward::Simulation simulation;
        simulation.prepareSeconds = 0.1f;
        simulation.videoSeconds = 3.0f;
        Adfurikun::ADFMovieReward::setSimulation(simulation);
        Adfurikun::ADFMovieReward::initializeWithAppID(MOVIE_REWARD_APP_ID);
        engine::Clock::setFixed(JAN_1_2027_UTC + 12 * 3600);
        enterHome();
        game.advance(0.5);  // the video is ready
    }

    // Opens the case's dialog, lets it pop in and presses its button.
    engine::Node* openAndPress(const ClosingCase& c) {
        if (c.timeOut) {
            home->createRouletteTimeOutDialog();
        } else {
            home->createRouletteResultDialog(3);
        }
        game.advance(0.5);
        engine::Node* root = dialog(c.timeOut ? "dialogRouletteTime" : "dialogRouletteResult");
        EXPECT_NE(root, nullptr);
        EXPECT_TRUE(game.tap(std::string(root->getName()) + "/imgDialog/" + c.press));
        return root;
    }
};

class DeadButtonsTest : public WheelDialogClosingTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(DeadButtonsTest, KeepTheirWordWhileTheDialogFades) {
    engine::RefPtr<engine::Node> root(openAndPress(GetParam()));
    game.advance(1.0 / 60);
    int dead = 0;
    for (const char* name : {"btnMovie", "btnClose"}) {
        auto* button = dynamic_cast<engine::ui::Button*>(child(root.get(), name));
        ASSERT_NE(button, nullptr) << name;
        dead += button->isEnabled() ? 0 : 1;
        EXPECT_TRUE(keepsTheWordOf(button->getNormalImageName(), button->getShownImageName())) << name;
    }
    EXPECT_GE(dead, 1) << "the pressed button went dead";
}

// The video pauses the game once its player is open; by then the dialog the
// press closed has faded out, so it does not stand over the paused game for
// the whole video.
TEST_F(WheelDialogClosingTest, ADialogClosedForAVideoFadesBeforeTheVideoPausesTheGame) {
    for (const ClosingCase& c :
         {ClosingCase{"result", false, "btnMovie"}, ClosingCase{"time-out", true, "btnMovie"}}) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::Node> root(openAndPress(c));
        ASSERT_TRUE(Adfurikun::ADFMovieReward::isPlaying());
        game.advance(0.15);
        EXPECT_EQ(root->getParent(), nullptr) << "the 0.1 s fade has run and the dialog is gone";
        game.advance(0.5);
        EXPECT_TRUE(engine::Director::getInstance()->isPaused()) << "the video plays over a paused game";
        game.advance(4.0);
        EXPECT_FALSE(engine::Director::getInstance()->isPaused());
        ASSERT_NE(dialog("dialogRoulette"), nullptr) << "the end of the video reopens the wheel";
        home->removeChild(dialog("dialogRoulette"), true);
        game.advance(1.5);  // the next video is ready
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, DeadButtonsTest,
                         ::testing::Values(ClosingCase{"result_ok", false, "btnClose"},
                                           ClosingCase{"result_video", false, "btnMovie"},
                                           ClosingCase{"time_out_close", true, "btnClose"},
                                           ClosingCase{"time_out_video", true, "btnMovie"}));

}  // namespace
