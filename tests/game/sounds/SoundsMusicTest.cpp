/*
 * Checks the order of engine calls and the saved track id behind Sounds' music functions. Playing
 * by id sets the volume first, then compares the id with play_bgm_id and looks at the bgm_on
 * switch; a track that is playing is stopped before the new one starts. The saved id, not the
 * engine, decides whether a track counts as already running, so whatever stops the music also has
 * to reset it to 0. Tests reopen the store where the id must have been flushed.
 */
#include "SoundsFixture.h"
#include "core/Sounds.h"

namespace {

using engine::AudioEngine;

class SoundsMusicTest : public SoundsFixture {};

TEST_F(SoundsMusicTest, SameTrackTwiceStartsItOnceAndOnlyResetsTheVolume) {
    Sounds::playBgm(1, true);
    // Set directly on the engine, so this accounts for the third recorded call. The second playBgm
    // adds just the fourth, which brings the volume back to 1.
    AudioEngine::setBackgroundMusicVolume(0.2f);
    Sounds::playBgm(1, true);

    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::SetMusicVolume, Kind::PlayMusic, Kind::SetMusicVolume,
                                          Kind::SetMusicVolume}));
    const auto& record = AudioEngine::getRecord();
    EXPECT_EQ(record[1].path, fullPath("sounds/bgm01.wav"));
    // Two empty paths would also compare equal, so this makes sure the file was really found.
    EXPECT_FALSE(record[1].path.empty());
    EXPECT_TRUE(record[1].loop);
    EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(savedInt("play_bgm_id"), 1);
}

TEST_F(SoundsMusicTest, SavedIdAlreadyHoldingTheIdPlaysNothingWhetherOrNotMusicPlays) {
    for (bool musicPlaying : {false, true}) {
        SCOPED_TRACE(musicPlaying);
        // Resets the engine between rounds, but not the saved store, so the id is saved anew
        // below.
        AudioEngine::reset();
        if (musicPlaying) {
            // Starts track 5 straight on the engine, so what is playing disagrees with the saved
            // id 4. Asking for track 4 must still leave track 5 running.
            AudioEngine::playBackgroundMusic(fullPath("sounds/bgm05.wav"), true);
            AudioEngine::clearRecord();
        }
        save("play_bgm_id", 4);
        Sounds::playBgm(4, true);
        EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::SetMusicVolume}));
        EXPECT_EQ(AudioEngine::isBackgroundMusicPlaying(), musicPlaying);
        EXPECT_EQ(savedInt("play_bgm_id"), 4);
    }
}

TEST_F(SoundsMusicTest, SwitchingTracksStopsTheOldOneFirst) {
    Sounds::playBgm(2, true);
    AudioEngine::clearRecord();
    // Taken after the first play, whose own flush is not to be counted.
    const uint64_t flushesBefore = saved()->getFlushRequestCount();

    Sounds::playBgm(1, false);

    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::SetMusicVolume, Kind::StopMusic, Kind::PlayMusic}));
    EXPECT_EQ(lastCall().path, fullPath("sounds/bgm01.wav"));
    EXPECT_FALSE(lastCall().loop);
    // One flush for forgetting track 2, one for recording track 1.
    EXPECT_EQ(saved()->getFlushRequestCount(), flushesBefore + 2);
    // Reading through a new store shows that the id reached the file and not just memory.
    reopenStore();
    EXPECT_EQ(savedInt("play_bgm_id"), 1);
}

TEST_F(SoundsMusicTest, MusicSwitchedOffLeavesTheSavedIdAsItWas) {
    save("bgm_on", false);
    // The saved 3 differs from the requested 1, so the silence comes from the switch and not from
    // the same-track rule. The volume is set even so.
    save("play_bgm_id", 3);
    const uint64_t flushesBefore = saved()->getFlushRequestCount();

    Sounds::playBgm(1, true);

    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::SetMusicVolume}));
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(savedInt("play_bgm_id"), 3);
    EXPECT_EQ(saved()->getFlushRequestCount(), flushesBefore);
}

TEST_F(SoundsMusicTest, StopForgetsTheTrackSoTheSameIdStartsAgain) {
    Sounds::playBgm(6, true);
    Sounds::stopBgm();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    reopenStore();
    // The key is kept with the value 0; a missing key would read as -1.
    EXPECT_EQ(savedInt("play_bgm_id"), 0);

    AudioEngine::clearRecord();
    Sounds::playBgm(6, true);
    // No StopMusic this time, since nothing was playing when the track started again.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::SetMusicVolume, Kind::PlayMusic}));
}

TEST_F(SoundsMusicTest, IdMissingFromTheTableIsLoggedAndPlaysNothing) {
    Sounds::playBgm(2, true);
    AudioEngine::clearRecord();

    // 99 differs from the saved 2, so track 2 is stopped and its id forgotten before the table
    // lookup fails. With no new track to record, the id stays 0.
    Sounds::playBgm(99, true);

    // The old track still yields first, as for any other id; nothing replaces it.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::SetMusicVolume, Kind::StopMusic}));
    EXPECT_TRUE(loggedLineContaining("id 99"));
    EXPECT_EQ(savedInt("play_bgm_id"), 0);
}

TEST_F(SoundsMusicTest, PlayByFileNameSkipsTheSwitchAndForgetsTheTrackId) {
    Sounds::playBgm(1, true);
    // Switched off after track 1 has started, so there is music to stop when the file is played.
    save("bgm_on", false);
    AudioEngine::clearRecord();

    Sounds::playBgm("sounds/bgm03.wav", true);

    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::SetMusicVolume, Kind::StopMusic, Kind::PlayMusic}));
    EXPECT_EQ(lastCall().path, fullPath("sounds/bgm03.wav"));
    reopenStore();
    // Were the id still 1, a later playBgm(1) would take track 1 for the running one and start
    // nothing.
    EXPECT_EQ(savedInt("play_bgm_id"), 0);
}

TEST_F(SoundsMusicTest, NegativeVolumeStopsTheMusicAndOtherVolumesSetIt) {
    Sounds::playBgm(1, true);
    Sounds::setBgmVolume(0.4f);
    EXPECT_FLOAT_EQ(Sounds::getBgmVolume(), 0.4f);
    EXPECT_TRUE(Sounds::isPlayBgm());

    // A negative value acts as a stop command and is not passed on as a volume, so 0.4 remains
    // set. It also forgets the track id, as stopBgm does.
    Sounds::setBgmVolume(-1.0f);
    EXPECT_FALSE(Sounds::isPlayBgm());
    EXPECT_FLOAT_EQ(Sounds::getBgmVolume(), 0.4f);
    reopenStore();
    EXPECT_EQ(savedInt("play_bgm_id"), 0);
}

// Ids go through the table, so 7 becomes bgm07.wav and 28 becomes se28.wav, while a file name is
// resolved directly. Preloading starts no playback, so the record holds preload calls alone.
TEST_F(SoundsMusicTest, PreloadByIdResolvesThroughTheTable) {
    Sounds::preloadBgm(7);
    Sounds::preloadSe(28);
    Sounds::preloadBgm("sounds/bgm02.wav");
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::PreloadMusic, Kind::PreloadEffect, Kind::PreloadMusic}));
    const auto& record = AudioEngine::getRecord();
    EXPECT_EQ(record[0].path, fullPath("sounds/bgm07.wav"));
    EXPECT_EQ(record[1].path, fullPath("sounds/se28.wav"));
    EXPECT_EQ(record[2].path, fullPath("sounds/bgm02.wav"));
}

}  // namespace
