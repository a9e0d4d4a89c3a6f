#pragma once

#include <array>
#include <string_view>

// The English weekday names, indexed 0 (Sunday) to 6 (Saturday).
inline constexpr std::array<std::string_view, 7> g_dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                            "Thursday", "Friday", "Saturday"};

// The name of weekday 0-6, or "Not Valid".
std::string_view GetDayName(int weekday);

// The number of days of month 1-12 in a leap or a common year.
int MonthLength(int month, bool leapYear);

// One calendar date with the change from the Julian to the Gregorian calendar in October 1582,
// when 5-14 October were skipped. Call Init before use.
class CDate {
public:
    CDate& Init(bool rejectSkippedDays);

    // Stores the date even when it is rejected; false (and m_bValid cleared) for a date that does not exist.
    // Without the switch the date counts as Julian.
    bool SetDate(int month, int day, int year, bool useSwitch);
    // Under the calendar of the stored date.
    bool IsLeapYear(int year) const;
    // 0 (Sunday) to 6, also kept in m_nWeekday; -1 for a month outside 1-12.
    int GetDayOfWeek();
    // The weekday on which the doomsdays of a Gregorian century fall; -1 for a year that starts no century.
    int GetCenturyAnchor(int centuryYear) const;
    // A day of the month that falls on the year's doomsday; -1 for a month outside 1-12.
    int GetMonthDoomsday(int month) const;
    // Whether the date falls after the calendar change; sets m_bValid for the skipped days.
    bool IsGregorianDate(int month, int day, int year);

    // Set the date to the first to fourth day of the month that falls on the weekday and exists.
    bool SetFirstWeekdayOfMonth(int weekday, int month, int year);
    bool SetSecondWeekdayOfMonth(int weekday, int month, int year);
    bool SetThirdWeekdayOfMonth(int weekday, int month, int year);
    bool SetFourthWeekdayOfMonth(int weekday, int month, int year);

    int m_nMonth = -1;
    int m_nDay = -1;
    int m_nYear = -1;
    int m_nWeekday = -1;
    bool m_bUseSwitch = true;
    bool m_bGregorian = true;
    bool m_bValid = true;
    bool m_bRejectSkippedDays = true;

private:
    bool Reject();
    bool SetNthWeekdayOfMonth(int occurrence, int weekday, int month, int year);
};
