/*
 * Adds a visit by moving the stored index on by one and writing class and date under keys built
 * from the new index.
 */
#include "core/VisitRecord.h"

#include <algorithm>
#include <limits>

#include "core/SavedKeys.h"
#include "engine/storage/UserDefault.h"

int appendVisitRecord(engine::UserDefault& store, int guestClass, const std::string& dateText) {
    // A stored -7 reads as -1, so the record becomes 0.
    const int newest = std::max(store.getIntegerForKey(SavedKeys::RAID_COUNT, -1), -1);
    const int record = newest == std::numeric_limits<int>::max() ? newest : newest + 1;
    store.setIntegerForKey(SavedKeys::RAID_COUNT, record);
    store.setIntegerForKey(SavedKeys::guestClassItem(record).c_str(), guestClass);
    store.setStringForKey(SavedKeys::guestDatetime(record).c_str(), dateText);
    return record;
}
