#include "core/VisitDateText.h"

#include <cstdio>

std::string visitDateText(int month, int day, int hour, int minute) {
    static const char* const MONTH_NAMES[12] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "June",
                                                "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    const char* monthName = (month >= 1 && month <= 12) ? MONTH_NAMES[month - 1] : "";
    const int clockHour = (hour % 12 == 0) ? 12 : hour % 12;
    // Diaries saved with the old morning word "a.p." show it as stored; only
    // new visits are written with "a.m.".
    const char* halfDay = hour < 12 ? "a.m." : "p.m.";
    char text[64];
    std::snprintf(text, sizeof text, "%s %02d,\n%d:%02d %s", monthName, day, clockHour, minute, halfDay);
    return text;
}
