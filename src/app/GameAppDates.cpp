/*
 * Does the calendar arithmetic of the game on epoch seconds. Visit texts and hours are shifted by
 * nine hours before they are divided, so the device's time zone plays no part in them;
 * getDateTimeSec instead hands a local time to the clock. The visit text and the year share one
 * walk that turns a day count into a date.
 */
#include <algorithm>

#include "app/GameApp.h"
#include "core/VisitDateText.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

constexpr int64_t GAME_CALENDAR_OFFSET = 9 * 3600;  // UTC+9
constexpr int64_t SECONDS_PER_DAY = 86400;

struct CalendarDate {
    int year;
    int month;  // 1 to 12
    int day;    // 1 to 31
};

}  // namespace

bool GameApp::isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

namespace {

// The Gregorian date of a day number counted from 1 January 1970; days
// before 1970 count as that day.
CalendarDate dateOfDay(GameApp& app, int64_t days) {
    static const int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (days < 0) {
        days = 0;
    }
    CalendarDate date{1970, 1, 1};
    for (;;) {
        const int yearDays = app.isLeapYear(date.year) ? 366 : 365;
        if (days < yearDays) {
            break;
        }
        days -= yearDays;
        ++date.year;
    }
    // Day 59 of 1970 loses 31 for January and 28 for February, which leaves 0: 1 March. February
    // must follow the same leap rule as the year loop, or the last day of a leap year would fit no
    // month and come out as 1 January.
    for (int month = 0; month < 12; ++month) {
        const int monthDays = MONTH_DAYS[month] + ((month == 1 && app.isLeapYear(date.year)) ? 1 : 0);
        if (days < monthDays) {
            date.month = month + 1;
            break;
        }
        days -= monthDays;
    }
    date.day = static_cast<int>(days) + 1;
    return date;
}

}  // namespace

std::string GameApp::getDateFormatString(int64_t epochSeconds) {
    // The saved times it is given may be anything; before 1970 counts as its
    // first moment, as the calendar walk below does for days.
    const int64_t local =
        std::clamp(epochSeconds, int64_t{0}, engine::Clock::LATEST_EPOCH) + GAME_CALENDAR_OFFSET;
    const int hour = static_cast<int>((local / 3600) % 24);
    const int minute = static_cast<int>((local / 60) % 60);
    const CalendarDate date = dateOfDay(*this, local / SECONDS_PER_DAY);
    return visitDateText(date.month, date.day, hour, minute);
}

int GameApp::getDateHour(int secondsFromNow) {
    const int64_t hours = (engine::Clock::now() + secondsFromNow + GAME_CALENDAR_OFFSET) / 3600;
    return static_cast<int>(hours - 24 * (hours / 24));
}

int GameApp::getYear() {
    // Without the nine-hour shift, the old year lasts until 09:00 on 1 January by the UTC+9 clock.
    return dateOfDay(*this, engine::Clock::now() / SECONDS_PER_DAY).year;
}

int GameApp::getHourTime(int hour) {
    const int64_t local = engine::Clock::now() + GAME_CALENDAR_OFFSET;
    const int64_t secondOfDay = local % SECONDS_PER_DAY;
    int64_t until = static_cast<int64_t>(hour) * 3600 - secondOfDay;
    // At 20:30 the next 21:00 is 75600 - 73800 = 1800 s away. Once the hour has begun, the next
    // day's is meant: 21:00:00 sharp gives 86400, not 0.
    if (secondOfDay / 3600 >= hour) {
        until += SECONDS_PER_DAY;
    }
    engine::logDebug("GameApp: next %02d:00 (UTC+9) is %lld s away", hour, static_cast<long long>(until));
    engine::logDebug("GameApp: UTC+9 second of day now %lld", static_cast<long long>(secondOfDay));
    return static_cast<int>(until);
}

int64_t GameApp::getDateTimeSec(int month, int day, int hour) {
    std::tm local{};
    local.tm_year = 2016 - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    // A negative value leaves it to the conversion to find out whether daylight saving time
    // applies.
    local.tm_isdst = -1;
    return engine::Clock::makeTime(local);
}
