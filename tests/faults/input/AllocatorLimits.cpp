// Memory is bounded wherever this suite runs under AddressSanitizer: one
// allocation above 1 GB, or 3 GB in all, is reported as a failure (a decode
// of a picture claiming 30000 x 30000 pixels wants 3.5 GB). Flags given in
// ASAN_OPTIONS are added to these; without the sanitizer this is unused.

extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=1024:malloc_limit_mb=3072";
}

#ifdef __SANITIZE_ADDRESS__
#include <gtest/gtest.h>

#include <cstdlib>

// The limits above hold in this suite's processes.
TEST(AllocatorLimits, AnAllocationAboveOneGigabyteIsAFailure) {
    EXPECT_DEATH(
        {
            void* volatile block = std::malloc(size_t{1536} << 20);
            std::free(block);
        },
        "allocation-size-too-big");
}
#endif
