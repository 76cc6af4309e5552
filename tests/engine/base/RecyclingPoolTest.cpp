/*
 * Checks which blocks RecyclingPool hands out again and when, by comparing addresses and its two
 * counters. A block given back is kept by the pool, counted by keptBlocks, and serves a later
 * request of the same size class; blocksFromHeap counts the blocks that had to be newly made.
 * Callers pass the requested size again when they give a block back, since the pool finds the
 * class from it.
 */
#include "engine/base/RecyclingPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/base/InternedName.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

using engine::RecyclingPool;

namespace {

TEST(RecyclingPool, ABlockLetGoOfServesTheNextRequestOfItsClass) {
    RecyclingPool pool;
    void* first = pool.allocate(40);
    pool.deallocate(first, 40);
    EXPECT_EQ(pool.keptBlocks(), 1u);
    // 33..48 bytes share a class.
    void* second = pool.allocate(48);
    EXPECT_EQ(second, first);
    EXPECT_EQ(pool.keptBlocks(), 0u);
    // Still 1 after two requests, so the second was served without the heap. A pool made without
    // an argument reuses a single kept block at once.
    EXPECT_EQ(pool.blocksFromHeap(), 1u);
    pool.deallocate(second, 48);
}

TEST(RecyclingPool, BlocksInUseAreNeverHandedOutTwice) {
    RecyclingPool pool;
    // Sizes on both sides of every class edge, small and large classes.
    const std::vector<std::size_t> sizes = {1, 15, 16, 17, 32, 33, 511, 512, 513, 640, 641, 4095, 4096};
    std::vector<std::pair<void*, std::size_t>> held;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size : sizes) {
            void* block = pool.allocate(size);
            std::memset(block, 0xAB, size);  // the whole request is usable
            held.emplace_back(block, size);
        }
        // Half go back, so the next round mixes kept and new blocks.
        for (std::size_t i = 0; i < held.size(); i += 2) {
            pool.deallocate(held[i].first, held[i].second);
            held[i].first = nullptr;
        }
        // Drops the entries given back, so that the set below compares live blocks alone. The
        // first round holds 13 blocks, gives back 7 and keeps 6, and the next adds 13 to those.
        std::erase_if(held, [](const auto& entry) { return entry.first == nullptr; });
        std::set<void*> distinct;
        for (const auto& entry : held) {
            EXPECT_TRUE(distinct.insert(entry.first).second);
        }
    }
    for (const auto& [block, size] : held) {
        pool.deallocate(block, size);
    }
    // With nothing held, every block taken from the heap must be in the pool's keeping; a lost
    // block or one listed twice would make the counts differ.
    EXPECT_EQ(pool.keptBlocks(), pool.blocksFromHeap());
}

TEST(RecyclingPool, AQuarantineReusesTheOldestBlockOnceEnoughAreKept) {
    // The argument is how many blocks must stay kept. With first and second back, a request takes
    // a new block; third makes three kept, so the next request gets first, the oldest, and two
    // remain.
    RecyclingPool pool(2);
    void* first = pool.allocate(64);
    void* second = pool.allocate(64);
    void* third = pool.allocate(64);
    pool.deallocate(first, 64);
    pool.deallocate(second, 64);
    void* fresh = pool.allocate(64);  // only two kept: none may be reused yet
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
    pool.deallocate(third, 64);
    EXPECT_EQ(pool.allocate(64), first);
    EXPECT_EQ(pool.keptBlocks(), 2u);
    pool.deallocate(first, 64);
    pool.deallocate(fresh, 64);
}

TEST(RecyclingPool, LargeRequestsGoToTheHeap) {
    RecyclingPool pool;
    // One byte over LARGEST is the smallest request the pool does not keep on return.
    void* large = pool.allocate(RecyclingPool::LARGEST + 1);
    pool.deallocate(large, RecyclingPool::LARGEST + 1);
    EXPECT_EQ(pool.keptBlocks(), 0u);
}

TEST(RecyclingPool, ListsOnTheSharedPoolBehaveAsOrdinaryOnes) {
    engine::RecycledVector<std::string> words;
    for (int i = 0; i < 1000; ++i) {
        words.push_back(std::to_string(i));
    }
    words.erase(words.begin(), words.begin() + 500);
    ASSERT_EQ(words.size(), 500u);
    // Erasing the first 500 shifts the rest down, so the string at index 500 is now in front.
    EXPECT_EQ(words.front(), "500");
    EXPECT_EQ(words.back(), "999");
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RecyclingPool, KeptBlocksAndSpareBytesAreOutOfReachUnderTheSanitizer) {
    RecyclingPool pool;
    auto* block = static_cast<char*>(pool.allocate(40));
    EXPECT_FALSE(__asan_address_is_poisoned(block + 39));
    EXPECT_TRUE(__asan_address_is_poisoned(block + 40));  // the class is 48 bytes
    pool.deallocate(block, 40);
    EXPECT_TRUE(__asan_address_is_poisoned(block + 8));  // the first word links the kept blocks
    EXPECT_TRUE(__asan_address_is_poisoned(block + 20));
    // The same 48-byte block now serves 36 bytes, so its reachable part must shrink from 40 bytes
    // to 36 instead of keeping the earlier limit.
    auto* again = static_cast<char*>(pool.allocate(36));
    ASSERT_EQ(again, block);
    EXPECT_FALSE(__asan_address_is_poisoned(again + 35));
    EXPECT_TRUE(__asan_address_is_poisoned(again + 36));
    pool.deallocate(again, 36);
}
#endif

TEST(InternedName, EachNameIsKeptOnceAndStaysWhereItIs) {
    const std::string& first = engine::internedName("font/page_0.png");
    const std::string* where = &first;
    // Enough other names to make the table grow several times.
    for (int i = 0; i < 2000; ++i) {
        engine::internedName("name_" + std::to_string(i));
    }
    EXPECT_EQ(&engine::internedName(std::string("font/page_0.png")), where);
    EXPECT_EQ(*where, "font/page_0.png");
    EXPECT_NE(&engine::internedName("font/page_1.png"), where);
    EXPECT_EQ(engine::internedName(""), "");
}

}  // namespace
