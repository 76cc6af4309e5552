/*
 * Hands out memory blocks by size class and keeps returned ones in a linked list per class.
 * allocate and deallocate both derive the class from the requested size, so the two sizes must
 * agree or a block lands in the wrong list. The lists and counters are guarded by mutex_, while
 * heap calls are made outside it. In AddressSanitizer builds, bytes that no owner may touch are
 * also marked as poisoned.
 */
#include "engine/base/RecyclingPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TAPSTAGE_ASAN 1
#endif

namespace engine {

namespace {
void poison(void* block, std::size_t size) {
#ifdef TAPSTAGE_ASAN
    ASAN_POISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}
void unpoison(void* block, std::size_t size) {
#ifdef TAPSTAGE_ASAN
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}
}  // namespace

RecyclingPool& RecyclingPool::shared() {
#ifdef TAPSTAGE_ASAN
    static RecyclingPool* pool = new RecyclingPool(QUARANTINE);
#else
    static RecyclingPool* pool = new RecyclingPool();
#endif
    return *pool;
}

RecyclingPool::RecyclingPool(std::size_t quarantine) : quarantine_(quarantine) {}

RecyclingPool::~RecyclingPool() {
    for (std::size_t sizeClass = 0; sizeClass < CLASS_COUNT; ++sizeClass) {
        while (FreeBlock* block = free_[sizeClass]) {
            unpoison(block, classSize(sizeClass));
            // The link is read before the block is deleted, since it lives inside the block.
            free_[sizeClass] = block->next;
            ::operator delete(block);
        }
        lastFree_[sizeClass] = nullptr;
        freeCount_[sizeClass] = 0;
    }
}

std::size_t RecyclingPool::classOf(std::size_t size) {
    if (size <= SMALL_LIMIT) {
        // Subtracting 1 keeps exact multiples in the lower class: 16 gives class 0 and 17 gives
        // class 1. Above 512 the wider steps go on from class 32, so 513 gives 32 and 4096 gives
        // 59, the last one.
        return size == 0 ? 0 : (size - 1) / 16;
    }
    return SMALL_LIMIT / 16 + (size - SMALL_LIMIT - 1) / 128;
}

std::size_t RecyclingPool::classSize(std::size_t sizeClass) {
    if (sizeClass < SMALL_LIMIT / 16) {
        return (sizeClass + 1) * 16;
    }
    // The inverse of classOf, giving the largest size in a class: class 32 holds 512 + 128 = 640
    // bytes.
    return SMALL_LIMIT + (sizeClass - SMALL_LIMIT / 16 + 1) * 128;
}

void* RecyclingPool::allocate(std::size_t size) {
    if (!ENABLED || size > LARGEST) {
        return ::operator new(size);
    }
    const std::size_t sizeClass = classOf(size);
    const std::size_t blockSize = classSize(sizeClass);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With no quarantine one kept block is enough. With 256, the list must hold 257 before its
        // oldest block is reused.
        if (freeCount_[sizeClass] > quarantine_) {
            FreeBlock* block = free_[sizeClass];
            free_[sizeClass] = block->next;
            if (free_[sizeClass] == nullptr) {
                lastFree_[sizeClass] = nullptr;
            }
            --freeCount_[sizeClass];
            --kept_;
            // Only the requested bytes are opened: a request for 20 in a 32-byte block leaves the
            // last 12 poisoned.
            unpoison(block, size);
            return block;
        }
        ++fromHeap_;
    }
    void* block = ::operator new(blockSize);
    // The class's spare bytes stay out of reach, as past the end of a heap block.
    poison(static_cast<char*>(block) + size, blockSize - size);
    return block;
}

void RecyclingPool::deallocate(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (!ENABLED || size > LARGEST) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = classOf(size);
    // Done before the block joins the list, because another thread may take it as soon as the lock
    // is free.
    poison(block, classSize(sizeClass));
    unpoison(block, sizeof(FreeBlock));
    std::lock_guard<std::mutex> lock(mutex_);
    auto* freed = static_cast<FreeBlock*>(block);
    if (quarantine_ == 0 || free_[sizeClass] == nullptr) {
        freed->next = free_[sizeClass];
        free_[sizeClass] = freed;
        if (lastFree_[sizeClass] == nullptr) {
            lastFree_[sizeClass] = freed;
        }
    } else {
        // Joining at the tail while allocate takes from the head makes the list first in, first
        // out, so each block waits its full turn.
        FreeBlock* last = lastFree_[sizeClass];
        last->next = freed;
        freed->next = nullptr;
        lastFree_[sizeClass] = freed;
    }
    ++freeCount_[sizeClass];
    ++kept_;
}

std::size_t RecyclingPool::keptBlocks() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return kept_;
}

std::size_t RecyclingPool::blocksFromHeap() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fromHeap_;
}

}  // namespace engine
