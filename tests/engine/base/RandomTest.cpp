// The random source's queue, which tests use to script draws, serves the
// device reads as it serves the generator's.

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Random;

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::clearQueue(); }
};

TEST_F(RandomTest, QueuedValuesComeFirstInOrderForEitherKindOfDraw) {
    Random::queue({7, 8, 9});
    EXPECT_EQ(Random::fromDevice(), 7u);
    EXPECT_EQ(Random::next32(), 8u);
    EXPECT_EQ(Random::fromDevice(), 9u);
    EXPECT_EQ(Random::queued(), 0u);
}

TEST_F(RandomTest, WithoutAQueueTheDeviceGivesVaryingNumbers) {
    std::set<uint32_t> seen;
    for (int i = 0; i < 8; ++i)
        seen.insert(Random::fromDevice());
    // Eight equal 32-bit reads would mean the device is not read at all.
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
