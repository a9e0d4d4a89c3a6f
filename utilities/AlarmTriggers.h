#pragma once

#include "utilities/CalendarTime.h"

// The next trigger of a repeating alarm whose time is `time`: time itself when it is not before now,
// otherwise the first repetition that is not before now, found without stepping through the ones missed.

// Repetitions every stepSeconds (more than 0).
CalendarTime NextRepeat(CalendarTime time, CalendarTime now, long long stepSeconds);

// Weekly on the weekday (0-6), at time's time of day.
CalendarTime NextOnWeekday(CalendarTime time, CalendarTime now, int weekday);

// Monthly on the day (1-31) at time's time of day; months that lack the day are skipped.
// A day or month outside its range counts as the nearest one in range, here and below.
CalendarTime NextMonthlyOnDay(CalendarTime time, CalendarTime now, int day);

// Yearly on the month and day at time's time of day; years that lack the day (29 February) are skipped.
CalendarTime NextYearlyOnDay(CalendarTime time, CalendarTime now, int month, int day);
