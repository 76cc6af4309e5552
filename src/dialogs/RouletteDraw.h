#pragma once
// The wheel's numbers: which multiplier lies under each segment for the
// day's throw count, and the draw that decides a throw when the wheel opens.

#include <cstdint>
#include <string>

// Nodes of the wheel and its dialogs.
constexpr int TAG_TIME_LABEL = 2532;
constexpr int TAG_ROULETTE_TIMEOUT_DIALOG = 4040;
// The open wheel; a wheel that is closing carries no tag.
constexpr int TAG_ROULETTE_DIALOG = 4041;
constexpr int Z_BOOST_EFFECT = 551;
constexpr int Z_TIME_OUT_LABEL = 13;
constexpr int ROULETTE_SEGMENTS = 8;
constexpr int ROULETTE_SEGMENT_DEGREES = 45;
constexpr int SECONDS_PER_DAY = 86400;
constexpr int GAME_CALENDAR_OFFSET_SECONDS = 9 * 3600;  // UTC+9

struct RouletteDraw {
    int segment = 0;
    double multiplier = 1.0;
    // The whole turn the wheel makes from the throw to its stop, in degrees.
    int turn = 0;
};

// The multiplier of a segment (0 to 7) for the throws made today.
double rouletteMultiplier(int throwsToday, int segment);
// The day's free throw (count 0) is steered towards small or large results
// by one draw; later throws are left to chance.
RouletteDraw drawRouletteResult(int throwsToday);
// "yyyy-mm-dd" of the calendar day that holds the epoch second, in UTC.
// isLeapYear decides the year lengths.
template <typename LeapRule>
std::string calendarDateText(int64_t epochSeconds, LeapRule isLeapYear);
// The day number (days since 1 January 1970) on the game's UTC+9 calendar,
// the calendar the free throw's day belongs to.
int64_t gameDayNumber(int64_t epochSeconds);
// "hh:mm:ss" of a number of seconds.
std::string countdownText(int seconds);

#include "dialogs/RouletteDraw.inl"
