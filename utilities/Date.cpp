/*
 * Validates dates across the Julian-to-Gregorian change and finds their weekdays by the doomsday
 * rule. SetDate stores a date, picks its calendar by whether it falls after 14 October 1582, and
 * checks it against that calendar's month lengths. IsLeapYear, GetMonthDoomsday and GetDayOfWeek
 * read the stored date and calendar flag, so SetDate must come first.
 */
#include "utilities/Date.h"

namespace {

constexpr int kSwitchYear = 1582;
constexpr int kSwitchMonth = 10;
constexpr int kFirstSkippedDay = 5;
constexpr int kLastSkippedDay = 14;

// Remainders that stay in 0..divisor-1 for negative numbers too, so the weekday of any stored date is 0-6.
long long FloorMod(long long value, long long divisor) {
    const long long remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

long long FloorDiv(long long value, long long divisor) {
    // The result is exact because value minus its floor remainder is a multiple of divisor:
    // FloorDiv(-1, 100) is (-1 - 99) / 100 = -1.
    return (value - FloorMod(value, divisor)) / divisor;
}

int CenturyAnchor(long long centuryYear) {
    // Gregorian century anchors repeat every 400 years: 2000 gives 2 (Tuesday) and 1900 gives 3
    // (Wednesday).
    switch (FloorMod(centuryYear, 400)) {
        case 0:
            return 2;
        case 100:
            return 0;
        case 200:
            return 5;
        case 300:
            return 3;
        default:
            return -1;
    }
}

bool IsSkippedDay(int month, int day, int year) {
    return year == kSwitchYear && month == kSwitchMonth && day >= kFirstSkippedDay && day <= kLastSkippedDay;
}

bool IsAfterSwitch(int month, int day, int year) {
    if (year != kSwitchYear) return year > kSwitchYear;
    if (month != kSwitchMonth) return month > kSwitchMonth;
    return day > kLastSkippedDay;
}

}  // namespace

std::string_view GetDayName(int weekday) {
    if (weekday < 0 || weekday >= static_cast<int>(g_dayNames.size())) return "Not Valid";
    return g_dayNames[weekday];
}

int MonthLength(int month, bool leapYear) {
    switch (month) {
        case 2:
            return leapYear ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

CDate& CDate::Init(bool rejectSkippedDays) {
    m_nMonth = m_nDay = m_nYear = m_nWeekday = -1;
    m_bUseSwitch = m_bGregorian = m_bValid = true;
    m_bRejectSkippedDays = rejectSkippedDays;
    return *this;
}

bool CDate::Reject() {
    m_bValid = false;
    return false;
}

bool CDate::SetDate(int month, int day, int year, bool useSwitch) {
    // Validity cleared for an earlier date must not carry over. The fields are stored before any
    // check, so a rejected date stays readable.
    m_bValid = true;
    m_nMonth = month;
    m_nDay = day;
    m_nYear = year;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1) return Reject();
    // Without the switch, IsGregorianDate is not called, so the skipped days pass as Julian dates.
    // With it, a rejected skipped day has already cleared m_bValid and stops at the next line.
    m_bGregorian = useSwitch && IsGregorianDate(month, day, year);
    if (!m_bValid) return false;
    // The day is checked under the calendar just chosen: 29 February 1500 passes as Julian, while
    // 29 February 1700 fails as Gregorian.
    if (day > MonthLength(month, IsLeapYear(year))) return Reject();
    m_bUseSwitch = useSwitch;
    return true;
}

bool CDate::IsLeapYear(int year) const {
    if (!m_bGregorian) return year % 4 == 0;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int CDate::GetDayOfWeek() {
    const int doomsdayDate = GetMonthDoomsday(m_nMonth);
    if (doomsdayDate < 0) return -1;
    const long long year = m_nYear;
    const long long yearOfCentury = FloorMod(year, 100);
    long long doomsday;
    if (m_bGregorian) {
        doomsday = CenturyAnchor(year - yearOfCentury) + yearOfCentury + yearOfCentury / 4;
    } else {
        const long long century = FloorDiv(year, 100);
        doomsday = (yearOfCentury / 4) % 7 + FloorMod(6 * century, 7) + yearOfCentury % 7;
    }
    // For 4 July 2024: anchor 2 + 24 + 6 = 32, and July's doomsday date 11 gives 4 - 11 = -7,
    // floored to 0, so 32 mod 7 = 4, a Thursday.
    m_nWeekday =
        static_cast<int>(FloorMod(doomsday + FloorMod(static_cast<long long>(m_nDay) - doomsdayDate, 7), 7));
    return m_nWeekday;
}

int CDate::GetCenturyAnchor(int centuryYear) const { return CenturyAnchor(centuryYear); }

int CDate::GetMonthDoomsday(int month) const {
    static constexpr std::array<int, 12> kCommonYear{31, 28, 7, 4, 9, 6, 11, 8, 5, 10, 7, 12};
    if (month < 1 || month > 12) return -1;
    // In a leap year the January and February dates move one day later, to 32 and 29.
    const bool leapMonth = month <= 2 && IsLeapYear(m_nYear);
    return kCommonYear[month - 1] + (leapMonth ? 1 : 0);
}

bool CDate::IsGregorianDate(int month, int day, int year) {
    if (IsSkippedDay(month, day, year)) {
        // A skipped day counts as Gregorian only when such days are allowed; otherwise it is
        // invalid.
        m_bValid = !m_bRejectSkippedDays;
        return m_bValid;
    }
    return IsAfterSwitch(month, day, year);
}

bool CDate::SetFirstWeekdayOfMonth(int weekday, int month, int year) {
    return SetNthWeekdayOfMonth(1, weekday, month, year);
}

bool CDate::SetSecondWeekdayOfMonth(int weekday, int month, int year) {
    return SetNthWeekdayOfMonth(2, weekday, month, year);
}

bool CDate::SetThirdWeekdayOfMonth(int weekday, int month, int year) {
    return SetNthWeekdayOfMonth(3, weekday, month, year);
}

bool CDate::SetFourthWeekdayOfMonth(int weekday, int month, int year) {
    return SetNthWeekdayOfMonth(4, weekday, month, year);
}

// Counts only the days that exist, so no skipped day of October 1582 is ever returned and the date
// found always falls on the weekday asked for.
bool CDate::SetNthWeekdayOfMonth(int occurrence, int weekday, int month, int year) {
    // Bad arguments return false without touching the stored date or m_bValid.
    if (month < 1 || month > 12 || year < 1 || weekday < 0 || weekday > 6) return false;
    int found = 0;
    for (int day = 1; day <= 31; ++day) {
        // Days that SetDate rejects, such as 31 April or 5-14 October 1582, are never counted.
        // October 1582 keeps only 21 days, so a fourth occurrence can be missing there.
        if (SetDate(month, day, year, true) && GetDayOfWeek() == weekday && ++found == occurrence)
            return true;
    }
    // The last day tried, the 31st, stays stored and is marked invalid.
    return Reject();
}
