#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "utilities/TimeText.h"

// The number of days of a month as alarm times count them: February by the leap rule of its year
// (Julian up to 1582, Gregorian after), 30 for April, June, September and November, 31 for every other
// number, also 0, 13 and negative ones.
int GetDaysInMonth(int nMonth, int nYear);

// The weekday (0 for Sunday) of a date as the alarm times take it: with the calendar switch and the
// skipped days of 1582 rejected; -1 for a month outside 1-12.
int GetWeekday(int nMonth, int nDay, int nYear);

// A moment between 00:00:00 on 1 January 0000 and 23:59:59 on 31 December 9999, in the calendar of
// GetDaysInMonth. Arithmetic that would leave that span stops at its first or last moment, so every
// moment has a 19-character time text.
class CalendarTime {
public:
    static constexpr int kFirstYear = 0;
    static constexpr int kLastYear = 9999;
    static constexpr long long kSecondsPerMinute = 60;
    static constexpr long long kSecondsPerHour = 3600;
    static constexpr long long kSecondsPerDay = 86400;

    // A field outside its range carries into the next field up, or borrows from it: 24:00 is midnight of the
    // next day, month 13 January of the next year, day 0 the last day of the month before.
    static CalendarTime FromFields(const TimeTextFields& fields);
    // Reads the text as ReadTimeTextByColons does, then as FromFields.
    static CalendarTime FromText(std::string_view text);
    static CalendarTime First();
    static CalendarTime Last();

    TimeTextFields Fields() const;
    std::string Text() const;

    CalendarTime AddSeconds(long long seconds) const;
    // Keeps the time of day; a day that the new month lacks becomes its last day.
    CalendarTime AddMonths(long long months) const;
    long long SecondsUntil(CalendarTime later) const;

    auto operator<=>(const CalendarTime&) const = default;

private:
    explicit CalendarTime(long long secondsSinceFirst) : m_secondsSinceFirst(secondsSinceFirst) {}

    long long m_secondsSinceFirst;
};
