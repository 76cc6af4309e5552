#pragma once
// Every wall-clock read of the game goes through here, so that tests and
// scripted play can set the date. By default it reads the system clock and
// the system time zone; once `setFixed` is called it returns a set epoch that
// only moves when told, and local time uses a set offset from UTC.
//
// The clock keeps to the years 1 to 9999: a set or moved epoch beyond them
// stops at the edge (with a log line), so that the calendar sums the game
// makes on it (a day's offset, a few hours ahead) can never overflow.

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    static constexpr int64_t EARLIEST_EPOCH = -62135596800;  // 0001-01-01 00:00:00 UTC
    static constexpr int64_t LATEST_EPOCH = 253402300799;    // 9999-12-31 23:59:59 UTC
    // Local time lies at most a day either way of UTC.
    static constexpr int64_t MAX_LOCAL_OFFSET = 86400;

    // Epoch seconds, like time(nullptr).
    static int64_t now();
    // Broken-down local time (the device's zone, or the set offset) of an
    // epoch, taken within the clock's years.
    static std::tm localTime(int64_t epoch);
    // Inverse of localTime; tm_isdst is ignored under a set offset.
    static int64_t makeTime(std::tm local);

    static void setFixed(int64_t epoch);
    static void advance(int64_t seconds);
    // Offset of local time from UTC in seconds (used only while fixed).
    static void setLocalOffset(int64_t seconds);
    static void useSystem();
    static bool isFixed();

    // The epoch held within the clock's years.
    static int64_t withinYears(int64_t epoch);
};

}  // namespace engine
