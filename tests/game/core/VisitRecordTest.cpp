#include "core/VisitRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "CoreFixture.h"
#include "core/SavedKeys.h"
#include "engine/storage/UserDefault.h"

class VisitRecordTest : public CoreFixture {};

// The newest index moves on by one; a damaged one never wraps to a negative
// index (the record scene would show no visits and an empty diary).
TEST_F(VisitRecordTest, TheNextRecordFollowsTheNewestAndHoldsAtTheIntLimit) {
    struct Case {
        const char* name;
        int64_t saved;  // 1 above INT64_MIN means "never saved"
        int expected;
    };
    const Case cases[] = {
        {"first visit", INT64_MIN + 1, 0},
        {"after six", 5, 6},
        {"damaged below -1", -1000, 0},
        {"int limit", INT_MAX, INT_MAX},
        {"beyond the int limit", INT64_MAX, INT_MAX},
        {"int minimum", INT_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefault& store = *engine::UserDefault::getInstance();
        store.deleteValueForKey("raid_count");
        if (c.saved != INT64_MIN + 1) {
            store.setInteger64ForKey("raid_count", c.saved);
        }
        EXPECT_EQ(appendVisitRecord(store, 3, "Jan. 01,\n12:30 a.m."), c.expected);
        EXPECT_EQ(store.getIntegerForKey("raid_count", -1), c.expected);
        EXPECT_EQ(store.getIntegerForKey(SavedKeys::guestClassItem(c.expected).c_str(), 0), 3);
        EXPECT_EQ(store.getStringForKey(SavedKeys::guestDatetime(c.expected).c_str()),
                  "Jan. 01,\n12:30 a.m.");
    }
}
