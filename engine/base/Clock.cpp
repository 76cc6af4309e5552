#include "engine/base/Clock.h"

namespace engine {
namespace {
bool gFixed = false;
int64_t gEpoch = 0;
int64_t gOffset = 0;
}  // namespace

int64_t Clock::now() {
    return gFixed ? gEpoch : static_cast<int64_t>(std::time(nullptr));
}

std::tm Clock::localTime(int64_t epoch) {
    std::tm out{};
    if (gFixed) {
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
        return static_cast<int64_t>(timegm(&local)) - gOffset;
    }
    return static_cast<int64_t>(std::mktime(&local));
}

void Clock::setFixed(int64_t epoch) {
    gFixed = true;
    gEpoch = epoch;
}

void Clock::advance(int64_t seconds) {
    if (!gFixed)
        setFixed(static_cast<int64_t>(std::time(nullptr)));
    gEpoch += seconds;
}

void Clock::setLocalOffset(int64_t seconds) {
    gOffset = seconds;
}

void Clock::useSystem() {
    gFixed = false;
    gOffset = 0;
}

bool Clock::isFixed() {
    return gFixed;
}

}  // namespace engine
