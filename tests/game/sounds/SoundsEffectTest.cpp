/*
 * Checks how Sounds plays and stops effects by reading the recording audio engine and the saved
 * store. A play by id passes the se_on switch and the id table, then saves the engine's handle
 * with the id as its key, which is where stopSe looks for it. A play by file name skips the switch
 * and hands the handle to its caller instead. Several tests clear the record after their
 * preparation, so that what remains comes from the calls under test.
 */
#include "SoundsFixture.h"
#include "core/Sounds.h"

namespace {

using engine::AudioEngine;

class SoundsEffectTest : public SoundsFixture {};

TEST_F(SoundsEffectTest, PlayStoresTheHandleUnderTheIdAndStopStopsIt) {
    Sounds::playSE(21);
    Sounds::playSE(25, true);
    const auto& record = AudioEngine::getRecord();
    // Asserted before record[0] and record[1] are read, since indexing past the end would be
    // undefined.
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::PlayEffect, Kind::PlayEffect}));
    EXPECT_EQ(record[0].path, fullPath("sounds/se21.wav"));
    EXPECT_FALSE(record[0].loop);
    EXPECT_EQ(record[1].path, fullPath("sounds/se25.wav"));
    EXPECT_TRUE(record[1].loop);
    EXPECT_FLOAT_EQ(record[1].pitch, 1.0f);
    EXPECT_FLOAT_EQ(record[1].pan, 0.0f);
    EXPECT_FLOAT_EQ(record[1].gain, 1.0f);
    // Copied now, because record refers to the engine's own list, which clearRecord empties before
    // the handle is needed again.
    const unsigned loopHandle = record[1].handle;
    EXPECT_EQ(savedInt("21"), static_cast<int>(record[0].handle));
    EXPECT_EQ(savedInt("25"), static_cast<int>(loopHandle));

    AudioEngine::clearRecord();
    Sounds::stopSe(25);
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::StopEffect}));
    EXPECT_EQ(lastCall().handle, loopHandle);
}

TEST_F(SoundsEffectTest, LaterPlayReplacesTheStoredHandle) {
    Sounds::playSE(27, true);
    const unsigned first = lastCall().handle;
    Sounds::playSE(27, true);
    const unsigned second = lastCall().handle;
    // If the engine gave out the same handle twice, the next check could not tell which play was
    // stored.
    ASSERT_NE(first, second);
    EXPECT_EQ(savedInt("27"), static_cast<int>(second));
}

TEST_F(SoundsEffectTest, EffectsSwitchedOffWriteNoHandle) {
    save("se_on", false);
    // Taken after save, which flushes by itself, so an unchanged count means the two plays wrote
    // nothing.
    const uint64_t flushesBefore = saved()->getFlushRequestCount();
    Sounds::playSE(21);
    Sounds::playSE(26, true);
    EXPECT_TRUE(AudioEngine::getRecord().empty());
    EXPECT_FALSE(saved()->hasKey("21"));
    EXPECT_FALSE(saved()->hasKey("26"));
    EXPECT_EQ(saved()->getFlushRequestCount(), flushesBefore);
}

TEST_F(SoundsEffectTest, StopWithoutAStoredHandleStopsNothing) {
    // Puts a handle in the store under another id, so stopSe(20) has one it could wrongly pick up.
    Sounds::playSE(22);
    AudioEngine::clearRecord();
    Sounds::stopSe(20);
    save("28", -5);  // a damaged value
    Sounds::stopSe(28);
    EXPECT_TRUE(AudioEngine::getRecord().empty());
}

TEST_F(SoundsEffectTest, StopAllStopsEveryEffect) {
    Sounds::playSE(25, true);
    Sounds::playSE(27, true);
    Sounds::stopAllSe();
    AudioEngine::clearRecord();
    // With the record cleared, silence here means stopAllSe left no usable handle under either id.
    Sounds::stopSe(25);
    Sounds::stopSe(27);
    EXPECT_TRUE(AudioEngine::getRecord().empty());
}

TEST_F(SoundsEffectTest, IdMissingFromTheTableIsLoggedAndStoresNothing) {
    Sounds::playSE(99);
    // The looping form must fail in the same way as the plain one.
    Sounds::playSE(99, true);
    EXPECT_TRUE(AudioEngine::getRecord().empty());
    EXPECT_TRUE(loggedLineContaining("id 99"));
    EXPECT_FALSE(saved()->hasKey("99"));
}

TEST_F(SoundsEffectTest, PlayByFileNameHasNoGateAndStoresNoHandle) {
    save("se_on", false);
    const unsigned handle = Sounds::playSE("sounds/se20.wav");
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(lastCall().path, fullPath("sounds/se20.wav"));
    // A file that cannot be found gives handle 0 and adds nothing to the record, which is why its
    // size stays 1 below.
    EXPECT_EQ(Sounds::playSE("sounds/none.wav", true), 0u);
    EXPECT_TRUE(loggedLineContaining("sounds/none.wav"));
    EXPECT_EQ(AudioEngine::getRecord().size(), 1u);
}

}  // namespace
