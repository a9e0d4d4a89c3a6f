/*
 * Counts a moment as seconds since 00:00:00 on 1 January 0000, with the Julian leap rule up to
 * 1582, the Gregorian rule after, and no days dropped at the change. FromFields turns fields into
 * that count through per-year and per-month day totals. Fields turns the count back by estimating
 * the year and walking the months. Every addition clamps at the span's ends.
 */
#include "utilities/CalendarTime.h"

#include <algorithm>

#include "utilities/Date.h"

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kLastJulianYear = 1582;
constexpr long long kDaysPer400GregorianYears = 146097;

// Leap years in 1..year under the Gregorian rule.
constexpr long long GregorianLeapYearsThrough(long long year) { return year / 4 - year / 100 + year / 400; }

// Days from 1 January 0000 to 1 January of the year (0 to kLastYear + 1); the year 0 and every fourth
// year up to 1582 are leap years, as GetDaysInMonth counts them.
constexpr long long DaysBeforeYear(int year) {
    const long long julianYears = std::min(year, kLastJulianYear + 1);
    // This counts the multiples of 4 below julianYears, year 0 included: (y + 3) / 4, e.g. 5 for
    // years 0, 4, 8, 12 and 16 when y is 17.
    const long long julianLeapYears = (julianYears + 3) / 4;
    // These are the Gregorian leap years from 1583 to year - 1; for 1585 that is 1 (the year
    // 1584).
    const long long gregorianLeapYears =
        year > kLastJulianYear + 1
            ? GregorianLeapYearsThrough(year - 1) - GregorianLeapYearsThrough(kLastJulianYear)
            : 0;
    return 365LL * year + julianLeapYears + gregorianLeapYears;
}

long long DaysBeforeMonth(int month, int year) {
    long long days = 0;
    for (int earlier = 1; earlier < month; ++earlier) days += GetDaysInMonth(earlier, year);
    return days;
}

int YearOfDay(long long day) {
    // The Gregorian average only estimates the year, so the two loops settle on the year whose
    // first day is at or before day and whose next year starts after it.
    int year = static_cast<int>(std::clamp<long long>(day * 400 / kDaysPer400GregorianYears,
                                                      CalendarTime::kFirstYear, CalendarTime::kLastYear));
    while (year > CalendarTime::kFirstYear && DaysBeforeYear(year) > day) --year;
    while (year < CalendarTime::kLastYear && DaysBeforeYear(year + 1) <= day) ++year;
    return year;
}

long long FloorDivide(long long dividend, long long divisor) {
    const long long quotient = dividend / divisor;
    // Rounds toward minus infinity: -1 / 12 gives -1, not 0, so month index -1 falls in year -1
    // and FromFields clamps it to First().
    return dividend % divisor < 0 ? quotient - 1 : quotient;
}

constexpr long long kLastSecond =
    DaysBeforeYear(CalendarTime::kLastYear + 1) * CalendarTime::kSecondsPerDay - 1;

}  // namespace

int GetDaysInMonth(int nMonth, int nYear) {
    if (nMonth != 2) return MonthLength(nMonth, false);
    CDate february;
    // Only the calendar flag that SetDate leaves behind is used here. SetDate clears it for years
    // up to 1582, giving the Julian rule. A year below 1 is rejected before the flag is set, so
    // Init's Gregorian rule stays.
    february.Init(true).SetDate(2, 1, nYear, true);
    return MonthLength(2, february.IsLeapYear(nYear));
}

int GetWeekday(int nMonth, int nDay, int nYear) {
    CDate date;
    date.Init(true).SetDate(nMonth, nDay, nYear, true);
    return date.GetDayOfWeek();
}

CalendarTime CalendarTime::FromFields(const TimeTextFields& fields) {
    // Months carry into years first: month 13 of 2023 gives index 2024 * 12, which is January
    // 2024.
    const long long monthIndex = fields.year * 12LL + fields.month - 1;
    const long long year = FloorDivide(monthIndex, kMonthsPerYear);
    if (year < kFirstYear) return First();
    if (year > kLastYear) return Last();
    const int month = static_cast<int>(monthIndex - year * kMonthsPerYear) + 1;
    // Days and time fields enter the seconds total unchecked, so any excess carries and AddSeconds
    // clamps a total beyond the span. For example, day 0 of March 2023 is 28 February 2023.
    const long long days = DaysBeforeYear(static_cast<int>(year)) +
                           DaysBeforeMonth(month, static_cast<int>(year)) + fields.day - 1LL;
    return First().AddSeconds(days * kSecondsPerDay + fields.hour * kSecondsPerHour +
                              fields.minute * kSecondsPerMinute + fields.second);
}

CalendarTime CalendarTime::FromText(std::string_view text) { return FromFields(ReadTimeTextByColons(text)); }

CalendarTime CalendarTime::First() { return CalendarTime(0); }

CalendarTime CalendarTime::Last() { return CalendarTime(kLastSecond); }

TimeTextFields CalendarTime::Fields() const {
    const long long days = m_secondsSinceFirst / kSecondsPerDay;
    const long long secondOfDay = m_secondsSinceFirst % kSecondsPerDay;
    const int year = YearOfDay(days);
    long long dayOfYear = days - DaysBeforeYear(year);
    int month = 1;
    // Subtracts month lengths until the rest fits: day index 59 of 2023 leaves 28 after January
    // and 0 after February, which gives 1 March.
    for (int length = GetDaysInMonth(month, year); dayOfYear >= length;
         length = GetDaysInMonth(++month, year)) {
        dayOfYear -= length;
    }
    return {static_cast<int>(secondOfDay / kSecondsPerHour),
            static_cast<int>(secondOfDay / kSecondsPerMinute % 60),
            static_cast<int>(secondOfDay % 60),
            static_cast<int>(dayOfYear + 1),
            month,
            year};
}

std::string CalendarTime::Text() const { return WriteTimeText(Fields()); }

CalendarTime CalendarTime::AddSeconds(long long seconds) const {
    // Comparing against the room left means the sum itself cannot overflow.
    if (seconds > kLastSecond - m_secondsSinceFirst) return Last();
    if (seconds < -m_secondsSinceFirst) return First();
    return CalendarTime(m_secondsSinceFirst + seconds);
}

CalendarTime CalendarTime::AddMonths(long long months) const {
    TimeTextFields fields = Fields();
    const long long monthIndex = fields.year * 12LL + fields.month - 1 + months;
    if (monthIndex < 0) return First();
    if (monthIndex >= (kLastYear + 1LL) * kMonthsPerYear) return Last();
    fields.year = static_cast<int>(monthIndex / kMonthsPerYear);
    fields.month = static_cast<int>(monthIndex % kMonthsPerYear) + 1;
    // For example, 31 January 2024 plus one month gives 29 February 2024.
    fields.day = std::min(fields.day, GetDaysInMonth(fields.month, fields.year));
    return FromFields(fields);
}

long long CalendarTime::SecondsUntil(CalendarTime later) const {
    return later.m_secondsSinceFirst - m_secondsSinceFirst;
}
