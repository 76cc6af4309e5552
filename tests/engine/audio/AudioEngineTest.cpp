/*
 * Plays, stops and sets volumes through the static AudioEngine and checks what arrives at the
 * backend behind it. By default that is a silent backend which records each call, and most tests
 * compare this record with what they asked for. The engine itself hands out the effect handles and
 * filters out calls that make no sense, such as a stop for a dead handle or a play without a path.
 * A mock takes the backend's place in one test to show that the engine works the same with another
 * one. The engine's state is shared by the whole process, so every test starts and ends with a
 * reset.
 */
#include "engine/audio/AudioEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/audio/NullAudioBackend.h"

namespace {

using engine::AudioCall;
using engine::AudioEngine;
using Kind = engine::AudioCall::Kind;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::reset(); }
    void TearDown() override { AudioEngine::reset(); }

    // Reduces the record to its kinds, so that one comparison with a full list catches missing,
    // extra and misordered calls alike.
    static std::vector<Kind> kinds() {
        std::vector<Kind> out;
        for (const AudioCall& call : AudioEngine::getRecord()) {
            out.push_back(call.kind);
        }
        return out;
    }
};

TEST_F(AudioEngineTest, MusicPlaysFromPlayUntilStopAndIsRecordedInOrder) {
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::preloadBackgroundMusic("/a/bgm01.wav");
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::playBackgroundMusic("/a/bgm01.wav", true);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::stopBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());

    const auto& record = AudioEngine::getRecord();
    // Preloading alone did not count as playing, and asking whether music plays leaves no entry.
    // Asserted, because the entries are indexed next.
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::PreloadMusic, Kind::PlayMusic, Kind::StopMusic}));
    EXPECT_EQ(record[0].path, "/a/bgm01.wav");
    EXPECT_EQ(record[1].path, "/a/bgm01.wav");
    EXPECT_TRUE(record[1].loop);
}

TEST_F(AudioEngineTest, EveryEffectPlayGetsItsOwnNonZeroHandle) {
    std::set<unsigned> handles;
    for (int i = 0; i < 50; ++i) {
        const unsigned handle = AudioEngine::playEffect("/a/se.wav", i % 2 == 0, 1.0f, 0.0f, 1.0f);
        EXPECT_NE(handle, 0u);
        handles.insert(handle);
    }
    // A set drops duplicates, so 50 entries prove that looping and one-shot plays never shared a
    // handle.
    EXPECT_EQ(handles.size(), 50u);

    // Values that differ from the defaults and from each other, so swapped arguments would show.
    const unsigned handle = AudioEngine::playEffect("/a/tap.wav", true, 1.5f, -0.5f, 0.25f);
    const AudioCall& call = AudioEngine::getRecord().back();
    EXPECT_EQ(call.kind, Kind::PlayEffect);
    EXPECT_EQ(call.handle, handle);
    EXPECT_EQ(call.path, "/a/tap.wav");
    EXPECT_TRUE(call.loop);
    EXPECT_FLOAT_EQ(call.pitch, 1.5f);
    EXPECT_FLOAT_EQ(call.pan, -0.5f);
    EXPECT_FLOAT_EQ(call.gain, 0.25f);
}

TEST_F(AudioEngineTest, StoppingZeroUnknownOrStoppedHandlesDoesNothing) {
    const unsigned first = AudioEngine::playEffect("/a/one.wav", true);
    const unsigned second = AudioEngine::playEffect("/a/two.wav", true);
    // Empties the record only. The handles stay alive, or the stop of the first one below would
    // not be recorded.
    AudioEngine::clearRecord();

    AudioEngine::stopEffect(first);
    AudioEngine::stopEffect(first);          // already stopped
    AudioEngine::stopEffect(0);              // never a handle
    AudioEngine::stopEffect(second + 1000);  // never handed out
    // Of four stops only the first reaches the backend; the engine holds back those whose handle
    // is not live.
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::StopEffect}));
    EXPECT_EQ(AudioEngine::getRecord()[0].handle, first);

    AudioEngine::stopAllEffects();
    AudioEngine::stopEffect(second);  // stopped by the stop-all
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::StopEffect, Kind::StopAllEffects}));
}

TEST_F(AudioEngineTest, LoopingEffectStaysStoppableAfterManyOneShots) {
    const unsigned firstOneShot = AudioEngine::playEffect("/a/tap.wav");
    const unsigned loop = AudioEngine::playEffect("/a/loop.wav", true);
    // One-shots are not reported as finished, so the engine has to forget old ones by itself to
    // stay bounded. Looping effects must be exempt, or nobody could silence them any more.
    for (int i = 0; i < 10'000; ++i) {
        AudioEngine::playEffect("/a/tap.wav");
    }
    AudioEngine::clearRecord();
    AudioEngine::stopEffect(firstOneShot);  // long over: forgotten
    AudioEngine::stopEffect(loop);
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::StopEffect}));
    EXPECT_EQ(AudioEngine::getRecord()[0].handle, loop);
}

// The record keeps one copy of each path, not a view of the caller's text.
TEST_F(AudioEngineTest, RecordedPathsOutliveTheCallersText) {
    // 47 characters, longer than the short text that common string types store inside themselves,
    // so a view would point at the caller's own buffer.
    const std::string expected = "/a/" + std::string(40, 'x') + ".wav";
    for (int i = 0; i < 2; ++i) {
        std::string path = expected;
        AudioEngine::playEffect(path);
        AudioEngine::preloadBackgroundMusic(path);
        // Overwrites the text in place, and then the string goes out of scope; a view kept in the
        // record would no longer match. The second pass repeats the path, which covers the reuse
        // of a stored copy.
        path.assign(path.size(), '?');
    }
    ASSERT_EQ(AudioEngine::getRecord().size(), 4u);
    for (const engine::AudioCall& call : AudioEngine::getRecord()) {
        EXPECT_EQ(call.path, expected);
    }
}

TEST_F(AudioEngineTest, PlaysWithoutAPathAreIgnored) {
    // Zero stands for "nothing was started", and stopEffect() ignores it, so a caller may pass the
    // result on without a check.
    EXPECT_EQ(AudioEngine::playEffect(""), 0u);
    AudioEngine::playBackgroundMusic("", true);
    AudioEngine::preloadEffect("");
    AudioEngine::preloadBackgroundMusic("");
    EXPECT_TRUE(AudioEngine::getRecord().empty());
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, MusicVolumeIsClampedAndNotANumberIgnored) {
    struct Case {
        float set;
        float expected;
    };
    for (const Case& c :
         {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}, Case{NAN, 1.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.set);
        // Going through 0.25 makes the following 1.0 a real change on each pass, so every case
        // starts from 1.0 whatever the one before left.
        AudioEngine::setBackgroundMusicVolume(0.25f);
        AudioEngine::setBackgroundMusicVolume(1.0f);
        AudioEngine::setBackgroundMusicVolume(c.set);
        // For NAN the expected 1.0 is the value set just before. A stored NAN would fail here,
        // since it compares equal to nothing.
        EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), c.expected);
        EXPECT_FLOAT_EQ(AudioEngine::getRecord().back().volume, c.expected);
    }
}

TEST_F(AudioEngineTest, ResetStartsOver) {
    AudioEngine::setBackgroundMusicVolume(0.3f);
    AudioEngine::playBackgroundMusic("/a/bgm.wav", true);
    const unsigned handle = AudioEngine::playEffect("/a/se.wav", true);
    AudioEngine::reset();

    EXPECT_TRUE(AudioEngine::getRecord().empty());
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), 1.0f);
    // Has to come before the next play. Numbering restarts at 1, so the new effect gets the number
    // the old handle had, and stopping the old handle then would stop the new sound. Handles must
    // not be kept across a reset.
    AudioEngine::stopEffect(handle);  // belonged to the old backend
    EXPECT_TRUE(AudioEngine::getRecord().empty());
    EXPECT_EQ(AudioEngine::playEffect("/a/se.wav"), 1u);
}

TEST_F(AudioEngineTest, RecordStaysBoundedAndKeepsTheLatestCalls) {
    // Enough calls to overflow the record. How much is dropped at the limit is left open: only the
    // upper bound and the survival of the newest call are checked.
    const size_t calls = engine::NullAudioBackend::MAX_RECORD + 10;
    for (size_t i = 0; i < calls; ++i) {
        AudioEngine::stopBackgroundMusic();
    }
    AudioEngine::playBackgroundMusic("/a/last.wav", false);
    EXPECT_LE(AudioEngine::getRecord().size(), engine::NullAudioBackend::MAX_RECORD);
    EXPECT_EQ(AudioEngine::getRecord().back().path, "/a/last.wav");
}

class MockBackend : public engine::AudioBackend {
public:
    MOCK_METHOD(void, preloadMusic, (const std::string&), (override));
    MOCK_METHOD(void, playMusic, (const std::string&, bool), (override));
    MOCK_METHOD(void, stopMusic, (), (override));
    MOCK_METHOD(bool, isMusicPlaying, (), (const, override));
    MOCK_METHOD(void, setMusicVolume, (float), (override));
    MOCK_METHOD(void, preloadEffect, (const std::string&), (override));
    MOCK_METHOD(void, playEffect, (unsigned, const std::string&, bool, float, float, float), (override));
    MOCK_METHOD(void, stopEffect, (unsigned), (override));
    MOCK_METHOD(void, stopAllEffects, (), (override));
};

TEST_F(AudioEngineTest, AnotherBackendReceivesTheCallsWithEngineHandles) {
    // Strict, so any call without an expectation fails the test, including one the engine might
    // make on its own while the backend is being set.
    auto owned = std::make_unique<::testing::StrictMock<MockBackend>>();
    // Taken before the ownership moves to the engine, since the expectations need the mock
    // afterwards. It must not be used once the backend is replaced.
    auto& backend = *owned;
    ::testing::InSequence inOrder;
    EXPECT_CALL(backend, playMusic("/a/bgm.wav", true));
    EXPECT_CALL(backend, isMusicPlaying()).WillOnce(::testing::Return(true));
    // The play below passes only a path, so this also fixes the defaults: no loop, pitch 1, pan 0,
    // gain 1.
    EXPECT_CALL(backend, playEffect(::testing::Ne(0u), "/a/se.wav", false, 1.0f, 0.0f, 1.0f));
    EXPECT_CALL(backend, stopEffect(::testing::Ne(0u)));
    AudioEngine::setBackend(std::move(owned));

    AudioEngine::playBackgroundMusic("/a/bgm.wav", true);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    const unsigned handle = AudioEngine::playEffect("/a/se.wav");
    AudioEngine::stopEffect(handle);
    // The expectation above allows one stop, so a second one for the same handle must end in the
    // engine.
    AudioEngine::stopEffect(handle);
    EXPECT_TRUE(AudioEngine::getRecord().empty());

    // Null brings back the recording backend, and the one music call after it lands in a fresh
    // record.
    AudioEngine::setBackend(nullptr);
    AudioEngine::playBackgroundMusic("/a/bgm.wav", true);
    EXPECT_EQ(AudioEngine::getRecord().size(), 1u);
}

}  // namespace
