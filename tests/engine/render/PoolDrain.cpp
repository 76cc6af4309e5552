// Objects made by a test are autoreleased and, without a director running
// frames, would stay in the pool to the end: drain it after every test, as
// the end of a frame would.

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

namespace {

class PoolDrain : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance().clear(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PoolDrain);
    return true;
}();

}  // namespace
