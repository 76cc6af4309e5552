#pragma once
// The visit records of the saved state: "raid_count" is the index of the
// newest record, -1 before the first visit; each record is a guest class
// ("guest_class_item_%02d") and a date text ("guest_datetime_%02d").

#include <string>

namespace engine {
class UserDefault;
}

// Writes the next record (not flushed) and returns its index. A damaged
// index is held in range: below -1 it counts as no record yet, and at the int
// limit the newest record is overwritten instead of wrapping to a negative
// index (which would empty the diary and show no visits).
int appendVisitRecord(engine::UserDefault& store, int guestClass, const std::string& dateText);
