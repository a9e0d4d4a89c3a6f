/*
 * Checks that CalendarTime builds moments from fields or text, reads them back unchanged, and
 * measures the seconds between two moments.
 */
#include <gtest/gtest.h>

#include "utilities/CalendarTime.h"

namespace {

// The day count behind the arithmetic must agree with GetDaysInMonth in every year it can reach.
TEST(CalendarTime, EveryMonthOfEveryYearHasTheLengthGetDaysInMonthGives) {
    for (int year = CalendarTime::kFirstYear; year <= CalendarTime::kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const CalendarTime first = CalendarTime::FromFields({0, 0, 0, 1, month, year});
            const TimeTextFields firstFields = first.Fields();
            ASSERT_EQ(firstFields.day, 1);
            ASSERT_EQ(firstFields.month, month);
            ASSERT_EQ(firstFields.year, year);
            const int length = GetDaysInMonth(month, year);
            // Adding length minus one days to the 1st must land on the last day of the same month,
            // e.g. February 2024 with 29 days: 28 days later is the 29th, still month 2.
            const TimeTextFields last =
                first.AddSeconds((length - 1) * CalendarTime::kSecondsPerDay).Fields();
            ASSERT_EQ(last.day, length) << month << "/" << year;
            ASSERT_EQ(last.month, month) << month << "/" << year;
        }
    }
}

TEST(CalendarTime, TheTextOfAMomentReadsBackAsTheSameMoment) {
    const char* texts[] = {"00:00:00:01:01:0000", "23:59:59:31:12:9999", "12:34:56:29:02:1500",
                           "07:08:09:15:10:1582", "00:00:00:01:03:1700"};
    for (const char* text : texts) EXPECT_EQ(CalendarTime::FromText(text).Text(), text);
}

TEST(CalendarTime, SecondsBetweenMoments) {
    const CalendarTime newYear = CalendarTime::FromText("00:00:00:01:01:2024");
    // 2024 has a 29 February, so the year holds 366 days.
    EXPECT_EQ(newYear.SecondsUntil(CalendarTime::FromText("00:00:00:01:01:2025")), 366 * 86400);
    // The first moment starts at 00:00:00 and the last ends at 23:59:59, so the span leaves 86399
    // seconds over whole days.
    EXPECT_EQ(CalendarTime::First().SecondsUntil(CalendarTime::Last()) % 86400, 86399);
}

}  // namespace
