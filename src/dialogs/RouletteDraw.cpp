#include "dialogs/RouletteDraw.h"

#include <cstdio>

#include "engine/base/Random.h"

namespace {

constexpr double MULTIPLIERS[3][ROULETTE_SEGMENTS] = {
    {2, 3, 0.5, 5, 2, 3, 1, 4},
    {2, 3, 3, 5, 2, 3, 2, 4},
    {2, 3, 4, 5, 2, 3, 5, 4},
};
constexpr uint32_t PERCENT = 100;
// Below this the free throw gives 2 or less; from the next bound on, above 2.
constexpr uint32_t SMALL_RESULT_BELOW = 70;
constexpr uint32_t LARGE_RESULT_FROM = 60;
// Whole turns before the first segment: 10.5 turns.
constexpr int BASE_TURN = 3780;
// The segment that stops under the knife after r + 1 steps.
constexpr int SEGMENT_OFFSET = 5;

}  // namespace

double rouletteMultiplier(int throwsToday, int segment) {
    const int table = throwsToday == 0 ? 0 : throwsToday == 1 ? 1 : 2;
    return MULTIPLIERS[table][segment];
}

RouletteDraw drawRouletteResult(int throwsToday) {
    const uint32_t percent = engine::Random::next32() % PERCENT;
    for (;;) {
        const uint32_t step = engine::Random::next32() & 7u;
        RouletteDraw draw;
        draw.turn = BASE_TURN + ROULETTE_SEGMENT_DEGREES * static_cast<int>(step + 1);
        draw.segment = static_cast<int>(step + SEGMENT_OFFSET) % ROULETTE_SEGMENTS;
        draw.multiplier = rouletteMultiplier(throwsToday, draw.segment);
        if (throwsToday >= 1) {
            return draw;
        }
        const bool small = draw.multiplier <= 2;
        if ((percent < SMALL_RESULT_BELOW && small) || (percent >= LARGE_RESULT_FROM && !small)) {
            return draw;
        }
    }
}

int64_t gameDayNumber(int64_t epochSeconds) {
    const int64_t local = epochSeconds + GAME_CALENDAR_OFFSET_SECONDS;
    // Floor division, as the calendar's date text counts days before 1970.
    return local / SECONDS_PER_DAY - (local % SECONDS_PER_DAY < 0 ? 1 : 0);
}

std::string countdownText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    return text;
}
