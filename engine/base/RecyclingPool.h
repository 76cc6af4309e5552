#pragma once
// Memory for the small objects a playing scene keeps making and letting go of
// (nodes, letters, actions, timers, list entries): a block let go of is kept
// for the next request of its size class instead of going back to the heap, so
// a scene that makes a bubble or a wink every few seconds settles into asking
// the heap for nothing. What is kept is bounded by the most blocks of each
// class ever alive at once. Requests over LARGEST bytes, or aligned beyond
// what operator new gives, go to the heap.
//
// Every block is its own heap allocation (there are no slabs), so a block in
// use is reachable only through its owner and leak checkers still see leaks.
// Kept blocks are poisoned under AddressSanitizer but for their first word,
// which links them (a leak checker follows no pointer kept in poisoned
// memory), and there the shared pool also holds every block back until
// QUARANTINE later ones of its class were let go of, so that a stale pointer
// meets poisoned memory instead of the next object: the sanitizer still
// catches a use after free.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class RecyclingPool {
public:
    static constexpr std::size_t LARGEST = 4096;
#ifdef TAPSTAGE_PLAIN_HEAP
    // Built without recycling (TAPSTAGE_RECYCLING off): every request goes to the heap.
    static constexpr bool ENABLED = false;
#else
    static constexpr bool ENABLED = true;
#endif

    // The process's pool; never destroyed, so objects freed during exit are safe.
    static RecyclingPool& shared();
    static constexpr std::size_t QUARANTINE = 256;

    // A block let go of is reused once `quarantine` more of its class are kept.
    explicit RecyclingPool(std::size_t quarantine = 0);
    ~RecyclingPool();
    RecyclingPool(const RecyclingPool&) = delete;
    RecyclingPool& operator=(const RecyclingPool&) = delete;

    void* allocate(std::size_t size);
    // `size` must be the size the block was asked for with.
    void deallocate(void* block, std::size_t size) noexcept;

    // Blocks kept for reuse, and blocks ever taken from the heap for recycling.
    std::size_t keptBlocks() const;
    std::size_t blocksFromHeap() const;

    static bool recycles(std::size_t size, std::size_t alignment) {
        return ENABLED && size <= LARGEST && alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // 16-byte classes up to 512 bytes, 128-byte classes above.
    static constexpr std::size_t SMALL_LIMIT = 512;
    static constexpr std::size_t CLASS_COUNT = SMALL_LIMIT / 16 + (LARGEST - SMALL_LIMIT) / 128;
    static std::size_t classOf(std::size_t size);
    static std::size_t classSize(std::size_t sizeClass);

    const std::size_t quarantine_;
    mutable std::mutex mutex_;
    // Per class: reused from the head; let go of at the head (reused first,
    // while warm) or, with a quarantine, at the tail.
    FreeBlock* free_[CLASS_COUNT] = {};
    FreeBlock* lastFree_[CLASS_COUNT] = {};
    std::size_t freeCount_[CLASS_COUNT] = {};
    std::size_t kept_ = 0;
    std::size_t fromHeap_ = 0;
};

// A standard allocator on the shared pool, for the engine's own lists.
template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;
    RecyclingAllocator() noexcept = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (count > LARGEST_COUNT || !RecyclingPool::recycles(bytes, alignof(T))) {
            return static_cast<T*>(::operator new(bytes));
        }
        return static_cast<T*>(RecyclingPool::shared().allocate(bytes));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (count > LARGEST_COUNT || !RecyclingPool::recycles(bytes, alignof(T))) {
            ::operator delete(block);
            return;
        }
        RecyclingPool::shared().deallocate(block, bytes);
    }
    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
    template <typename U>
    bool operator!=(const RecyclingAllocator<U>&) const noexcept {
        return false;
    }

private:
    static constexpr std::size_t LARGEST_COUNT = RecyclingPool::LARGEST / sizeof(T);
};

template <typename T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;
template <typename Char>
using RecycledBasicString = std::basic_string<Char, std::char_traits<Char>, RecyclingAllocator<Char>>;
using RecycledString = RecycledBasicString<char>;

}  // namespace engine
