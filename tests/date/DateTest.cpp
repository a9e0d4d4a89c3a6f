/*
 * Checks CDate against fixed dates and against an independent Julian Day Number reckoning. It
 * covers whether a date is valid under the 1582 switch from the Julian to the Gregorian calendar,
 * weekdays, the nth weekday of a month, century anchors, month doomsdays and weekday names. Each
 * date is made with Init, which fixes whether the ten days skipped in October 1582 are rejected,
 * and then SetDate or an nth-weekday setter. Results are read from return values and from the
 * public m_ fields.
 */
#include <gtest/gtest.h>

#include <climits>

#include "utilities/Date.h"

namespace {

// Weekday numbers as GetDayOfWeek returns them and GetDayName takes them, from 0 for Sunday to 6
// for Saturday.
constexpr int kSunday = 0, kMonday = 1, kTuesday = 2, kWednesday = 3, kThursday = 4, kFriday = 5,
              kSaturday = 6;

// Init comes first so the skipped-days rule is in force when SetDate checks the date; SetDate's
// result is dropped, so callers read m_bValid.
CDate DateWith(int month, int day, int year, bool useSwitch = true, bool rejectSkippedDays = true) {
    CDate date;
    date.Init(rejectSkippedDays).SetDate(month, day, year, useSwitch);
    return date;
}

struct SetDateCase {
    int month, day, year;
    bool rejectSkippedDays;
    bool valid;
    bool gregorian;
};

// 1500 falls before the switch, so its 29 February exists under the Julian every-fourth-year rule,
// while 1900 is Gregorian and no leap year. 10 October 1582 is a skipped day: it is refused when
// skipped days are rejected, and otherwise it is valid and counted as Gregorian.
TEST(CDate, SetDateChecksTheDateInItsCalendar) {
    const SetDateCase cases[] = {
        {2, 29, 2000, true, true, true},    {2, 29, 1500, true, true, false},  // Julian leap year
        {2, 29, 1900, true, false, true},   {2, 29, 2023, true, false, true},
        {4, 31, 2020, true, false, true},   {4, 30, 2020, true, true, true},
        {10, 4, 1582, true, true, false},    // the last Julian day
        {10, 15, 1582, true, true, true},    // the first Gregorian day
        {10, 10, 1582, true, false, false},  // skipped
        {10, 10, 1582, false, true, true},   // counted as Gregorian when skipped days are not rejected
        {10, 5, 1582, true, false, false},  {10, 14, 1582, true, false, false},
        {9, 30, 1582, true, true, false},   {11, 1, 1582, true, true, true},
        {12, 31, 1581, true, true, false},  {1, 1, 1583, true, true, true},
        {1, 0, 2024, true, false, true},    {1, 32, 2024, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        CDate date;
        date.Init(c.rejectSkippedDays);
        EXPECT_EQ(date.SetDate(c.month, c.day, c.year, true), c.valid);
        EXPECT_EQ(date.m_bValid, c.valid);
        if (c.day >= 1 && c.day <= 31) {
            EXPECT_EQ(date.m_bGregorian, c.gregorian);
        }
        EXPECT_EQ(date.m_nDay, c.day);
    }
}

// Month 13 or 0, year 0 or below and the int extremes are all refused, yet each number is kept as
// given.
TEST(CDate, RejectedNumbersAreStillStored) {
    const int cases[][3] = {{13, 1, 2020}, {0, 1, 2020}, {1, 1, 0}, {1, 1, -5}, {INT_MIN, INT_MAX, INT_MIN}};
    for (const auto& c : cases) {
        CDate date = DateWith(c[0], c[1], c[2]);
        EXPECT_FALSE(date.m_bValid);
        EXPECT_EQ(date.m_nMonth, c[0]);
        EXPECT_EQ(date.m_nDay, c[1]);
        EXPECT_EQ(date.m_nYear, c[2]);
    }
}

// With useSwitch false no date is Gregorian, so 29 February 1900 exists and 10 October 1582 is an
// ordinary Julian day.
TEST(CDate, WithoutTheSwitchEveryDateIsJulian) {
    CDate date = DateWith(2, 29, 1900, false);
    EXPECT_TRUE(date.m_bValid);
    EXPECT_FALSE(date.m_bGregorian);
    EXPECT_FALSE(date.m_bUseSwitch);
    EXPECT_TRUE(DateWith(10, 10, 1582, false).m_bValid);
}

// The year argument is judged by the calendar of the date already stored, not by its own place.
// With 1500 stored, 1900 is leap under Julian rules; with 2024 stored, it is not.
TEST(CDate, IsLeapYearFollowsTheCalendarOfTheStoredDate) {
    struct {
        int storedYear;
        int year;
        bool leap;
    } const cases[] = {{2024, 1900, false}, {1500, 1900, true}, {2024, 2000, true}, {1500, 2000, true},
                       {2024, 2023, false}, {1500, 1500, true}, {2024, 1600, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateWith(1, 1, c.storedYear).IsLeapYear(c.year), c.leap) << c.storedYear << " " << c.year;
    }
}

TEST(CDate, GetDayOfWeekOfKnownDates) {
    struct {
        int month, day, year;
        int weekday;
    } const cases[] = {
        {10, 4, 1582, kThursday}, {10, 15, 1582, kFriday},  {10, 14, 1066, kSaturday},
        {3, 1, 1900, kThursday},  {1, 1, 2000, kSaturday},  {2, 29, 2000, kTuesday},
        {1, 1, 1600, kSaturday},  {1, 1, 1700, kFriday},    {1, 1, 1800, kWednesday},
        {1, 1, 1900, kMonday},    {1, 1, 2100, kFriday},    {12, 31, 1599, kFriday},
        {1, 1, 1, kSaturday},     {2, 29, 1500, kSaturday}, {9, 2, 2024, kMonday},
        {6, 15, 2024, kSaturday},
    };
    for (const auto& c : cases) {
        CDate date = DateWith(c.month, c.day, c.year);
        EXPECT_EQ(date.GetDayOfWeek(), c.weekday) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(date.m_nWeekday, c.weekday);
    }
}

// Julian Day Numbers as an independent reckoning of the weekday.
long long JulianDayNumber(int year, int month, int day, bool gregorian) {
    // a is 1 for January and February, which moves them to the end of the year before so the year
    // starts in March. For 1 January 2000, Gregorian: a = 1, y = 6799, m = 10, common = 2483641,
    // and 2483641 - 67 + 16 - 32045 = 2451545. Then (2451545 + 1) % 7 = 6, Saturday.
    const long long a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
    const long long common = day + (153 * m + 2) / 5 + 365 * y + y / 4;
    return gregorian ? common - y / 100 + y / 400 - 32045 : common - 32083;
}

// True for every day before 15 October 1582, the skipped days 5 to 14 included; the caller
// excludes those separately.
bool IsBeforeSwitch(int year, int month, int day) {
    return year < 1582 || (year == 1582 && (month < 10 || (month == 10 && day < 15)));
}

// month must be 1 to 12; Gregorian years skip the centuries not divisible by 400.
int DaysInMonth(int year, int month, bool gregorian) {
    const bool leap = year % 4 == 0 && (!gregorian || year % 100 != 0 || year % 400 == 0);
    const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths[month - 1];
}

// One object is reused throughout, so each SetDate must replace the earlier state. Days a month
// lacks and the ten skipped days must be refused. Each accepted date's weekday must equal its
// Julian Day Number plus one modulo 7, which puts Sunday at 0. ASSERT stops at the first
// disagreement rather than reporting thousands.
TEST(CDate, EveryDateFromYearOneTo2100AgreesWithTheJulianDayNumber) {
    CDate date;
    date.Init(true);
    for (int year = 1; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const bool julian = IsBeforeSwitch(year, month, day);
                const bool skipped = year == 1582 && month == 10 && day >= 5 && day <= 14;
                const bool exists = !skipped && day <= DaysInMonth(year, month, !julian);
                ASSERT_EQ(date.SetDate(month, day, year, true), exists) << day << "/" << month << "/" << year;
                if (!exists) continue;
                ASSERT_EQ(date.GetDayOfWeek(), (JulianDayNumber(year, month, day, !julian) + 1) % 7)
                    << day << "/" << month << "/" << year;
            }
        }
    }
}

// With the switch off even 1 January 2000 is reckoned as a Julian date.
TEST(CDate, ADateSetWithoutTheSwitchHasItsJulianWeekday) {
    const int cases[][3] = {{1, 1, 2000}, {10, 10, 1582}, {3, 1, 1700}, {2, 29, 1900}};
    for (const auto& c : cases) {
        CDate date = DateWith(c[0], c[1], c[2], false);
        EXPECT_EQ(date.GetDayOfWeek(), (JulianDayNumber(c[2], c[0], c[1], false) + 1) % 7);
    }
}

// The first GetDayOfWeek stores Saturday in m_nWeekday. After month 13 is set, GetDayOfWeek
// returns -1 and leaves that field unchanged.
TEST(CDate, GetDayOfWeekOfAMonthThatDoesNotExistIsMinusOne) {
    CDate date = DateWith(6, 15, 2024);
    date.GetDayOfWeek();
    date.SetDate(13, 1, 2024, true);
    EXPECT_EQ(date.GetDayOfWeek(), -1);
    EXPECT_EQ(date.m_nWeekday, kSaturday);
}

// Extreme day and year numbers must still give a weekday from 0 to 6, whether the date stored
// before was Julian (1000) or Gregorian (2000).
TEST(CDate, GetDayOfWeekOfAnyStoredNumbersIsAWeekday) {
    const int cases[][3] = {{1, INT_MAX, 2024}, {12, INT_MIN, 2024}, {2, 1, INT_MIN}, {2, 1, INT_MAX},
                            {3, 1, 0},          {3, 1, -150},        {5, -3, 1500}};
    for (bool julianFirst : {false, true}) {
        for (const auto& c : cases) {
            CDate date = DateWith(1, 1, julianFirst ? 1000 : 2000);
            date.SetDate(c[0], c[1], c[2], true);
            const int weekday = date.GetDayOfWeek();
            EXPECT_TRUE(weekday >= 0 && weekday <= 6) << c[0] << " " << c[1] << " " << c[2];
        }
    }
}

struct NthWeekdayCase {
    int occurrence, weekday, month, year;
    bool rejectSkippedDays;
    bool found;
    int day;
};

// Any occurrence other than 1, 2 or 3 uses the fourth-weekday setter.
bool SetNth(CDate& date, int occurrence, int weekday, int month, int year) {
    switch (occurrence) {
        case 1:
            return date.SetFirstWeekdayOfMonth(weekday, month, year);
        case 2:
            return date.SetSecondWeekdayOfMonth(weekday, month, year);
        case 3:
            return date.SetThirdWeekdayOfMonth(weekday, month, year);
        default:
            return date.SetFourthWeekdayOfMonth(weekday, month, year);
    }
}

// When skipped days are rejected, 1 October 1582 is a Monday, so Mondays fall on 1, 18 and 25 and
// Fridays on 15, 22 and 29, with no fourth in its 21 days. Without rejection the skipped days
// count as Gregorian, so the 5th is the second Tuesday and the 8th the first Friday.
TEST(CDate, NthWeekdayOfMonth) {
    const NthWeekdayCase cases[] = {
        {1, kMonday, 9, 2024, true, true, 2},
        {4, kThursday, 11, 2024, true, true, 28},
        {3, kSunday, 2, 2024, true, true, 18},
        {4, kSaturday, 2, 2015, true, true, 28},
        {1, kMonday, 10, 1582, true, true, 1},
        {1, kFriday, 10, 1582, true, true, 15},  // 5 October never was
        {2, kMonday, 10, 1582, true, true, 18},
        {3, kMonday, 10, 1582, true, true, 25},
        {4, kMonday, 10, 1582, true, false, 0},
        {4, kFriday, 10, 1582, true, false, 0},  // 21 days only
        {1, kFriday, 10, 1582, false, true, 8},
        {2, kTuesday, 10, 1582, false, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.occurrence << " " << GetDayName(c.weekday) << " " << c.month << "/" << c.year);
        CDate date;
        date.Init(c.rejectSkippedDays);
        EXPECT_EQ(SetNth(date, c.occurrence, c.weekday, c.month, c.year), c.found);
        EXPECT_EQ(date.m_bValid, c.found);
        if (!c.found) continue;
        EXPECT_EQ(date.m_nDay, c.day);
        EXPECT_EQ(date.m_nWeekday, c.weekday);
        EXPECT_EQ(date.GetDayOfWeek(), c.weekday);
    }
}

// A weekday outside 0 to 6, a month outside 1 to 12 or year 0 makes every setter return false and
// keep the stored 15 June 2024.
TEST(CDate, NthWeekdayWithBadArgumentsChangesNothing) {
    const int cases[][3] = {
        {7, 9, 2024}, {-1, 9, 2024}, {kMonday, 0, 2024}, {kMonday, 13, 2024}, {kMonday, 9, 0}};
    for (int occurrence = 1; occurrence <= 4; ++occurrence) {
        for (const auto& c : cases) {
            CDate date = DateWith(6, 15, 2024);
            EXPECT_FALSE(SetNth(date, occurrence, c[0], c[1], c[2]));
            EXPECT_TRUE(date.m_bValid);
            EXPECT_EQ(date.m_nDay, 15);
            EXPECT_EQ(date.m_nMonth, 6);
        }
    }
}

// A year that is not a multiple of 100 gives -1; -100 is still given an anchor.
TEST(CDate, CenturyAnchors) {
    const int cases[][2] = {{1900, 3}, {2000, 2}, {1950, -1}, {1600, 2},
                            {1700, 0}, {1800, 5}, {2100, 0},  {-100, 3}};
    CDate date;
    date.Init(true);
    for (const auto& c : cases) EXPECT_EQ(date.GetCenturyAnchor(c[0]), c[1]) << c[0];
}

// January's doomsday is 31 in a common year and 32 in a leap one; months outside 1 to 12 give -1.
// The stored 1 June of the row's year decides the calendar, so Julian 1500 has 29 February.
TEST(CDate, MonthDoomsdays) {
    const int cases[][3] = {{2023, 1, 31},  {2024, 1, 32}, {2023, 2, 28},  {2024, 2, 29}, {2024, 3, 7},
                            {2024, 12, 12}, {2024, 0, -1}, {2024, 13, -1}, {1500, 2, 29}};
    for (const auto& c : cases)
        EXPECT_EQ(DateWith(6, 1, c[0]).GetMonthDoomsday(c[1]), c[2]) << c[0] << " " << c[1];
}

// When skipped days are rejected, a skipped day is not Gregorian and clears m_bValid; otherwise
// the same day counts as Gregorian and sets it.
TEST(CDate, IsGregorianDate) {
    CDate date;
    date.Init(true);
    EXPECT_FALSE(date.IsGregorianDate(10, 4, 1582));
    EXPECT_TRUE(date.IsGregorianDate(10, 15, 1582));
    EXPECT_FALSE(date.IsGregorianDate(10, 10, 1582));
    EXPECT_FALSE(date.m_bValid);
    date.Init(false);
    EXPECT_TRUE(date.IsGregorianDate(10, 10, 1582));
    EXPECT_TRUE(date.m_bValid);
}

// Numbers outside 0 to 6 are named Not Valid.
TEST(GetDayName, NamesTheWeekdays) {
    const std::pair<int, const char*> cases[] = {{0, "Sunday"},   {1, "Monday"},    {3, "Wednesday"},
                                                 {6, "Saturday"}, {7, "Not Valid"}, {-1, "Not Valid"}};
    for (const auto& [weekday, name] : cases) EXPECT_EQ(GetDayName(weekday), name);
}

}  // namespace
