/*
 * Checks the reference counts of engine::Ref with a type that counts its living instances. A new
 * object starts with one reference; autoreleasing leaves that one for the pool to drop at clear,
 * while retain and RefPtr add their own.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {
struct Counted : engine::Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init() { return true; }
};
int Counted::alive = 0;
struct FailsInit : Counted {
    bool init() { return false; }
};
}  // namespace

TEST(Ref, AutoreleasedObjectLivesUntilPoolClears) {
    auto& pool = engine::AutoreleasePool::getInstance();
    pool.clear();
    Counted* object = engine::createAutoreleased<Counted>();
    ASSERT_NE(object, nullptr);
    object->retain();
    // Retain made it two references and the pool drops one, so the object survives with one until
    // the release below.
    pool.clear();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Ref, FailedInitDestroysAndReturnsNull) {
    EXPECT_EQ(engine::createAutoreleased<FailsInit>(), nullptr);
    EXPECT_EQ(Counted::alive, 0);
    // The size covers the whole shared pool, so this needs it empty on entry.
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

TEST(Ref, RefPtrHoldsOneReference) {
    auto* object = new Counted();
    {
        engine::RefPtr<Counted> held(object);
        EXPECT_EQ(object->getReferenceCount(), 2u);
        engine::RefPtr<Counted> copy = held;
        EXPECT_EQ(object->getReferenceCount(), 3u);
    }
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(Counted::alive, 0);
}
