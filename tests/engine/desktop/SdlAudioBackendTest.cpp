/*
 * Plays small sound files through the SDL audio backend behind AudioEngine, then checks what is
 * playing, what is logged and what is recorded as unplayable. SetUp opens a new backend for each
 * test and installs it before any sound is asked for. Requests go in through AudioEngine's static
 * calls, and results come back from AudioEngine, SDL_mixer's channels, the log and the backend
 * itself.
 */
#include "engine/desktop/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <fstream>

#include "DesktopFixture.h"
#include "engine/audio/AudioEngine.h"

#include <SDL_mixer.h>

namespace {

using desktop_test::DesktopFixture;

class SdlAudioBackendTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        std::string error;
        auto backend = engine::SdlAudioBackend::open(error);
        ASSERT_NE(backend, nullptr) << error;
        // The raw pointer must be taken before the move below, which leaves the unique pointer
        // null; it is an observer and owns nothing.
        backend_ = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
    }
    void TearDown() override {
        engine::AudioEngine::reset();
        DesktopFixture::TearDown();
    }

    // A second of a quiet 16-bit mono tone as a WAV file in the asset folder.
    std::string writeTone(const std::string& name) {
        const uint32_t rate = 22050, samples = rate;
        std::ofstream out(path(name), std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The RIFF size counts what follows this field: 36 header bytes plus 22050 samples of 2
        // bytes, 44136 in all.
        u32(36 + samples * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(samples * 2);
        // The sign flips every 50 samples, so a full wave takes 100 samples, about 220 Hz.
        for (uint32_t i = 0; i < samples; ++i)
            u16(static_cast<uint16_t>((i / 50) % 2 ? 800 : -800));
        return name;
    }

    engine::SdlAudioBackend* backend_ = nullptr;
};

TEST_F(SdlAudioBackendTest, MusicPlaysUntilStopped) {
    const std::string tone = writeTone("tone.wav");
    engine::AudioEngine::playBackgroundMusic(tone, true);
    EXPECT_TRUE(engine::AudioEngine::isBackgroundMusicPlaying());
    engine::AudioEngine::setBackgroundMusicVolume(0.5f);
    engine::AudioEngine::stopBackgroundMusic();
    EXPECT_FALSE(engine::AudioEngine::isBackgroundMusicPlaying());
    EXPECT_TRUE(backend_->getUnplayable().empty());
}

TEST_F(SdlAudioBackendTest, EffectsPlayAndStopByHandle) {
    const std::string tone = writeTone("tone.wav");
    const unsigned looping = engine::AudioEngine::playEffect(tone, true);
    const unsigned once = engine::AudioEngine::playEffect(tone, false, 1.0f, -1.0f, 0.5f);
    EXPECT_NE(looping, once);
    // Channel -1 makes SDL_mixer count all playing channels. The one-second tone outlasts these
    // checks, so the unlooped effect still counts.
    EXPECT_EQ(Mix_Playing(-1), 2);
    engine::AudioEngine::stopEffect(looping);
    EXPECT_EQ(Mix_Playing(-1), 1);
    engine::AudioEngine::stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioBackendTest, AMissingOrDamagedSoundIsLoggedOncePerPath) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the first load.
    std::ofstream(path("damaged.wav")) << "not a sound at all";
    for (int i = 0; i < 3; ++i) {
        engine::AudioEngine::playEffect("missing.wav");
        engine::AudioEngine::preloadEffect("missing.wav");
        engine::AudioEngine::playBackgroundMusic("missing_music.ogg", true);
        engine::AudioEngine::playEffect("damaged.wav");
    }
    EXPECT_FALSE(engine::AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(logLinesContaining("'missing.wav'"), 1u);
    EXPECT_EQ(logLinesContaining("'missing_music.ogg'"), 1u);
    EXPECT_EQ(logLinesContaining("'damaged.wav'"), 1u);
    // One entry per distinct path, however many play or preload calls failed on it.
    EXPECT_EQ(backend_->getUnplayable().size(), 3u);
}

}  // namespace
