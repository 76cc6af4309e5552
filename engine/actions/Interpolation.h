#pragma once
// Shared helpers of the property actions: values at progress t, exact at t = 1,
// and the autorelease step of their create functions.

#include <cmath>
#include <cstdint>

namespace engine::interpolation {

template <typename T>
T* autoreleasedAction(T* action) {
    action->autorelease();
    return action;
}

inline float lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * t;
}

inline uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    if (t >= 1)
        return to;
    float value = std::round(from + (static_cast<float>(to) - from) * t);
    return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

}  // namespace engine::interpolation
