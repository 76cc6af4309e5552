#pragma once
// Every wall-clock read of the game goes through here, so that tests and
// scripted play can set the date. By default it reads the system clock and
// the system time zone; once `setFixed` is called it returns a set epoch that
// only moves when told, and local time uses a set offset from UTC.

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    // Epoch seconds, like time(nullptr).
    static int64_t now();
    // Broken-down local time (the device's zone, or the set offset).
    static std::tm localTime(int64_t epoch);
    // Inverse of localTime; tm_isdst is ignored under a set offset.
    static int64_t makeTime(std::tm local);

    static void setFixed(int64_t epoch);
    static void advance(int64_t seconds);
    // Offset of local time from UTC in seconds (used only while fixed).
    static void setLocalOffset(int64_t seconds);
    static void useSystem();
    static bool isFixed();
};

}  // namespace engine
