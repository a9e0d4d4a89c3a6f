/*
 * Finds the next trigger of a repeating alarm by jumping straight to the first repetition not
 * before now. Fixed steps use one division, a weekday uses a day-by-day walk, and monthly or
 * yearly alarms use a search that skips dates the calendar lacks. The month and year searches
 * return CalendarTime::Last() when no date up to 9999 fits.
 */
#include "utilities/AlarmTriggers.h"

#include <algorithm>
#include <optional>

#include "utilities/Date.h"

namespace {

constexpr int kMonthsPerYear = 12;
// Seven days always hold every weekday, except across the ten days skipped in October 1582.
constexpr int kDaysToFindAnyWeekday = 14;

// time's time of day on another date, or nothing when that date does not exist.
std::optional<CalendarTime> OnDate(CalendarTime time, int day, int month, int year) {
    if (day > GetDaysInMonth(month, year)) return std::nullopt;
    const TimeTextFields clock = time.Fields();
    return CalendarTime::FromFields({clock.hour, clock.minute, clock.second, day, month, year});
}

}  // namespace

CalendarTime NextRepeat(CalendarTime time, CalendarTime now, long long stepSeconds) {
    if (time >= now) return time;
    // Ceiling division keeps the result at or after now: with a step of 900, time 10:00:00 and now
    // 10:07:30, (450 + 899) / 900 = 1 step, so the result is 10:15:00.
    const long long steps = (time.SecondsUntil(now) + stepSeconds - 1) / stepSeconds;
    return time.AddSeconds(steps * stepSeconds);
}

CalendarTime NextOnWeekday(CalendarTime time, CalendarTime now, int weekday) {
    if (time >= now) return time;
    const TimeTextFields today = now.Fields();
    // Today's own date always exists in its month, so OnDate cannot come back empty here.
    CalendarTime candidate = *OnDate(time, today.day, today.month, today.year);
    if (candidate < now) candidate = candidate.AddSeconds(CalendarTime::kSecondsPerDay);
    for (int tried = 0; tried < kDaysToFindAnyWeekday; ++tried) {
        const TimeTextFields date = candidate.Fields();
        if (GetWeekday(date.month, date.day, date.year) == weekday) return candidate;
        candidate = candidate.AddSeconds(CalendarTime::kSecondsPerDay);
    }
    return candidate;
}

CalendarTime NextMonthlyOnDay(CalendarTime time, CalendarTime now, int day) {
    if (time >= now) return time;
    day = std::clamp(day, 1, MonthLength(1, false));
    const TimeTextFields stored = time.Fields();
    const TimeTextFields today = now.Fields();
    const int storedMonth = stored.year * kMonthsPerYear + stored.month - 1;
    const int thisMonth = today.year * kMonthsPerYear + today.month - 1;
    const int lastMonth = (CalendarTime::kLastYear + 1) * kMonthsPerYear - 1;
    // The search starts at today's month but never at or before the stored time's month. For day
    // 31, stored 31 January and now 1 February, February lacks the day, so 31 March results.
    for (int month = std::max(storedMonth + 1, thisMonth); month <= lastMonth; ++month) {
        const auto candidate = OnDate(time, day, month % kMonthsPerYear + 1, month / kMonthsPerYear);
        if (candidate && *candidate >= now) return *candidate;
    }
    return CalendarTime::Last();
}

CalendarTime NextYearlyOnDay(CalendarTime time, CalendarTime now, int month, int day) {
    if (time >= now) return time;
    month = std::clamp(month, 1, kMonthsPerYear);
    day = std::clamp(day, 1, MonthLength(month, true));
    // For 29 February stored in 2020 with now in 2021, the years 2021 to 2023 lack the day, so 29
    // February 2024 results.
    const int firstYear = std::max(time.Fields().year + 1, now.Fields().year);
    for (int year = firstYear; year <= CalendarTime::kLastYear; ++year) {
        const auto candidate = OnDate(time, day, month, year);
        if (candidate && *candidate >= now) return *candidate;
    }
    return CalendarTime::Last();
}
