#pragma once
// Names of the indexed keys of the saved state. Most indexes are two-digit
// ("class01_count"); a few keys written by earlier versions use plain decimal
// ("class1_release") and must stay that way for existing saves to load.
// Build every indexed key here; no code formats them by hand.

#include <string>

#include "core/IndexedName.h"

namespace SavedKeys {

namespace detail {
inline std::string format(const char* pattern, int index) {
    return indexedName(pattern, index);
}
}  // namespace detail

// Classes 1 to 10.
inline std::string classCount(int n) {
    return detail::format("class%02d_count", n);
}
inline std::string classItem(int n) {
    return detail::format("class%02d_item", n);
}
inline std::string classPicture(int n) {
    return detail::format("class%02d_picture", n);
}
inline std::string classRelease(int n) {
    return detail::format("class%d_release", n);
}
inline std::string classMemo(int n) {
    return detail::format("class_memo%d", n);
}
inline std::string showClassScenario(int n) {
    return detail::format("show_class_scenario%d", n);
}

// Boost items 0 to 2.
inline std::string boostCount(int i) {
    return detail::format("boost%02d_count", i);
}

// Visit records 0 up to "raid_count".
inline std::string guestClassItem(int n) {
    return detail::format("guest_class_item_%02d", n);
}
inline std::string guestDatetime(int n) {
    return detail::format("guest_datetime_%02d", n);
}
// Planned visits 1 to 5.
inline std::string guestNoticeTime(int n) {
    return detail::format("guest_notice_time_%02d", n);
}

// Flower-guest slots 0 to 19.
inline std::string flowerGuestPos(int i) {
    return detail::format("flower_guest_pos%d", i);
}
inline std::string flowerGuestTap(int i) {
    return detail::format("flower_guest_tap%d", i);
}

// Handle of the last play of a sound effect, keyed by the effect id ("21").
inline std::string soundEffectHandle(int id) {
    return std::to_string(id);
}

}  // namespace SavedKeys
