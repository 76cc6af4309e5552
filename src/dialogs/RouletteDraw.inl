#pragma once
// The calendar walk behind calendarDateText (a template: the leap rule is a
// virtual member of the caller's layer).

#include <cstdio>

template <typename LeapRule>
std::string calendarDateText(int64_t epochSeconds, LeapRule isLeapYear) {
    constexpr int64_t secondsPerDay = 86400;
    // Floor division, so that a second before 1970 lands on 31 December 1969.
    int64_t days = epochSeconds / secondsPerDay;
    if (epochSeconds % secondsPerDay < 0) {
        --days;
    }
    int year = 1970;
    while (days < 0) {
        --year;
        days += isLeapYear(year) ? 366 : 365;
    }
    while (days >= (isLeapYear(year) ? 366 : 365)) {
        days -= isLeapYear(year) ? 366 : 365;
        ++year;
    }
    const int monthDays[12] = {31, isLeapYear(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    while (month < 11 && days >= monthDays[month]) {
        days -= monthDays[month];
        ++month;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", year, month + 1, static_cast<int>(days) + 1);
    return text;
}
