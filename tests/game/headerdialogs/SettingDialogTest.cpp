// The settings dialog: the three switches shown from and written to the saved
// flags, music resuming the stopped track, and which buttons close it.

#include <gtest/gtest.h>

#include "HeaderDialogFixture.h"
#include "core/BuildSettings.h"
#include "core/Sounds.h"

namespace {

// Shares the layer and the dialog root between open() and the checks. Both are replaced at every
// open().
class SettingDialogTest : public HeaderDialogTest {
protected:
    engine::Node* open() {
        // Enters a new scene each time, so a dialog or credit page left open earlier does not stay
        // in the way. Pointers into the previous dialog must not be used after this.
        layer = enter(SceneId::Home);
        layer->createSettingDialog();
        root = layer->getChildByTag(TAG_DIALOG);
        game.advance(1.0);
        return root;
    }
    bool tap(const char* name) { return game.tap(name); }
    // The default is true, so reading false proves that the switch really saved it; a missing key
    // would read as on.
    bool savedFlag(const char* key) { return game.store().getBoolForKey(key, true); }

    Common* layer = nullptr;
    engine::Node* root = nullptr;
};

TEST_F(SettingDialogTest, SwitchesShowTheSavedFlagsWhenTheDialogOpens) {
    struct Case {
        bool on;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.on ? "flags on" : "flags off");
        // The flags have to be saved before open(), since the look of the switches is settled when
        // the dialog is created.
        setBool("bgm_on", c.on);
        setBool("se_on", c.on);
        setBool("notice_on", c.on);
        ASSERT_NE(open(), nullptr);
        for (const char* name : {"btnBgm", "btnSe", "btnNotice"}) {
            EXPECT_EQ(bright(button(root, name)), c.on) << name;
        }
    }
}

TEST_F(SettingDialogTest, FlagSwitchesToggleTheirFlagAndLook) {
    struct Case {
        const char* button;
        const char* key;
    };
    // The music switch is left to a test of its own, because it also stops and restarts a track.
    for (const Case c : {Case{"btnSe", "se_on"}, Case{"btnNotice", "notice_on"}}) {
        SCOPED_TRACE(c.button);
        setBool(c.key, true);
        open();
        ASSERT_TRUE(tap(c.button));
        EXPECT_FALSE(savedFlag(c.key));
        EXPECT_FALSE(bright(button(root, c.button)));
        ASSERT_TRUE(tap(c.button));
        EXPECT_TRUE(savedFlag(c.key));
        EXPECT_TRUE(bright(button(root, c.button)));
        ASSERT_TRUE(tap("btnClose"));
        game.advance(1.0);
    }
}

TEST_F(SettingDialogTest, TheEffectSwitchSoundsOnlyWhileEffectsWereOn) {
    setBool("se_on", true);
    open();
    // Cleared once, before both taps, so the second expectation of 1 is a total: the first tap
    // added one and the second added none.
    engine::AudioEngine::clearRecord();
    ASSERT_TRUE(tap("btnSe"));
    EXPECT_EQ(effectPlays(21), 1) << "switching off still sounds";
    ASSERT_TRUE(tap("btnSe"));
    EXPECT_EQ(effectPlays(21), 1) << "switching on sounds nothing: the gate was still closed";
}

TEST_F(SettingDialogTest, MusicComesBackWithTheTrackThatWasStopped) {
    setBool("bgm_on", true);
    open();
    Sounds::playBgm(4, true);
    ASSERT_TRUE(tap("btnBgm"));
    EXPECT_FALSE(savedFlag("bgm_on"));
    // Switching off notes the running track, which is what the later switching on reads.
    EXPECT_EQ(game.store().getIntegerForKey("before_bgm_id", 0), 4);
    EXPECT_FALSE(engine::AudioEngine::isBackgroundMusicPlaying());

    // A scene of another track, entered while music is off.
    Sounds::playBgm(1, true);
    EXPECT_FALSE(engine::AudioEngine::isBackgroundMusicPlaying());
    open();
    EXPECT_FALSE(bright(button(root, "btnBgm")));
    engine::AudioEngine::clearRecord();
    ASSERT_TRUE(tap("btnBgm"));
    EXPECT_TRUE(savedFlag("bgm_on"));
    EXPECT_TRUE(bright(button(root, "btnBgm")));
    // Track 1 was asked for last, but while music was off, and that request must not replace the
    // saved 4. Switching on therefore plays track 4 once and track 1 not at all.
    EXPECT_EQ(musicPlays(4), 1);
    EXPECT_EQ(musicPlays(1), 0);
}

TEST_F(SettingDialogTest, OnlyTheCloseAndProfileButtonsCloseTheDialog) {
    open();
    // The credit button leaves the settings dialog in place underneath; the next open() starts
    // from a new scene, so the credit page does not cover the other buttons.
    ASSERT_TRUE(tap("btnCredit"));
    game.advance(1.0);
    EXPECT_NE(layer->modalDialog, nullptr) << "the credits open over the settings";
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), root);

    open();
    ASSERT_TRUE(tap("btnTwitter"));
    EXPECT_EQ(pagesOpened(SOCIAL_PROFILE_URL), 1);
    EXPECT_FALSE(button(root, "btnClose")->isEnabled()) << "a second leaving tap cannot hide it again";
    game.advance(1.0);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);

    open();
    ASSERT_TRUE(tap("btnClose"));
    game.advance(1.0);
    EXPECT_EQ(layer->getChildByTag(TAG_DIALOG), nullptr);
}

}  // namespace
