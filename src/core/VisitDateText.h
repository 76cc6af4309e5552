#pragma once
// The date text of a guest visit, as the record scene's diary shows it:
// "Jan. 01,\n12:30 a.m." (month name, two-digit day, 12-hour clock, half-day).

#include <string>

// month 1 to 12, day 1 to 31, hour 0 to 23, minute 0 to 59.
std::string visitDateText(int month, int day, int hour, int minute);
