// The boost and wheel-boost countdowns.

#include "common/Common.h"

void Common::boostItemTimeCount(float) {}  // counts the boost down: comes with the boost items

void Common::rouletteCountdown(float) {}  // counts the wheel boost down: comes with the bonus wheel
