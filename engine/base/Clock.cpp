/*
 * Answers time queries from one of two sources, picked by gFixed: the system clock and zone, or
 * the stored gEpoch and gOffset. setFixed and advance switch to the stored source, and useSystem
 * switches back and drops the offset. localTime and makeTime must apply the offset in opposite
 * directions to stay inverses of each other.
 */
#include "engine/base/Clock.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {
bool gFixed = false;
int64_t gEpoch = 0;
int64_t gOffset = 0;

// A value held to [lowest, highest], with a line when it was not.
int64_t held(int64_t value, int64_t lowest, int64_t highest, const char* what) {
    if (value < lowest || value > highest) {
        logWarn("clock: %s %lld is beyond %lld to %lld; %lld is used", what, static_cast<long long>(value),
                static_cast<long long>(lowest), static_cast<long long>(highest),
                static_cast<long long>(std::clamp(value, lowest, highest)));
    }
    return std::clamp(value, lowest, highest);
}
}  // namespace

int64_t Clock::withinYears(int64_t epoch) {
    return std::clamp(epoch, EARLIEST_EPOCH, LATEST_EPOCH);
}

int64_t Clock::now() {
    return gFixed ? gEpoch : withinYears(static_cast<int64_t>(std::time(nullptr)));
}

std::tm Clock::localTime(int64_t epoch) {
    std::tm out{};
    epoch = withinYears(epoch);
    if (gFixed) {
        // Adding the offset and then reading the sum as UTC yields local fields: epoch 0 with
        // offset 3600 gives 01:00 on 1 January 1970.
        time_t shifted = static_cast<time_t>(epoch + gOffset);
        gmtime_r(&shifted, &out);
        out.tm_isdst = 0;
    } else {
        time_t t = static_cast<time_t>(epoch);
        localtime_r(&t, &out);
    }
    return out;
}

int64_t Clock::makeTime(std::tm local) {
    if (gFixed) {
        local.tm_isdst = 0;
        // timegm reads the fields as UTC, so the offset comes off again: 01:00 on that day is
        // 3600, less 3600 gives 0.
        return static_cast<int64_t>(timegm(&local)) - gOffset;
    }
    return static_cast<int64_t>(std::mktime(&local));
}

void Clock::setFixed(int64_t epoch) {
    gFixed = true;
    gEpoch = held(epoch, EARLIEST_EPOCH, LATEST_EPOCH, "epoch");
}

void Clock::advance(int64_t seconds) {
    // A running clock is first frozen at the current time, so the move has a fixed start.
    if (!gFixed)
        setFixed(now());
    // Against the room left either way, so that no sum overflows.
    if (seconds > LATEST_EPOCH - gEpoch || seconds < EARLIEST_EPOCH - gEpoch) {
        setFixed(seconds > 0 ? LATEST_EPOCH : EARLIEST_EPOCH);
        logWarn("clock: a move by %lld s stops at the clock's edge", static_cast<long long>(seconds));
        return;
    }
    gEpoch += seconds;
}

void Clock::setLocalOffset(int64_t seconds) {
    // Stored at once in either mode, but without effect until the clock is fixed.
    gOffset = held(seconds, -MAX_LOCAL_OFFSET, MAX_LOCAL_OFFSET, "local offset");
}

void Clock::useSystem() {
    gFixed = false;
    gOffset = 0;
}

bool Clock::isFixed() {
    return gFixed;
}

}  // namespace engine
