/*
 * Tests the arithmetic on the "hh:mm:ss:dd:mm:yyyy" alarm text, the reading of malformed texts,
 * the single save per change, ordering through IsBefore, the fixed-place getters and
 * GetDaysInMonth. Each case starts from a fresh record made by AlarmAt and is applied through a
 * member-function pointer or a lambda. The expectations show out-of-range fields normalised by
 * carry and borrow. They also show the results clamped to the calendar's ends at
 * 00:00:00:01:01:0000 and 23:59:59:31:12:9999.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "alarm/AlarmFixture.h"
#include "utilities/CalendarTime.h"

namespace {

class AlarmTime : public AlarmFixture, public testing::Test {};

// One arithmetic step: a member that takes an int count, the start text it is applied to, and the
// text expected afterwards.
struct ArithmeticCase {
    const char* start;
    void (CAlarm::*operation)(int);
    int count;
    const char* expected;
};

TEST_F(AlarmTime, ArithmeticCarriesAndBorrowsThroughEveryField) {
    // 1440 minutes is one day, so adding 1440 * 366 minutes from 15 January 2024 crosses 29
    // February and lands on the same date in 2025. February is expected to have 29 days in 1500
    // and 28 in 1900. AddMonths and AddYears clamp the day to the target month's length, so 31
    // January plus one month gives 29 February 2024. A negative count reverses the step, and
    // AddMinutes(0) still normalises minute 75 to 11:15. Counts of INT_MAX or INT_MIN are expected
    // to stop at a calendar end.
    const ArithmeticCase cases[] = {
        {"23:59:30:31:12:2023", &CAlarm::AddMinutes, 1, "00:00:30:01:01:2024"},
        {"10:00:00:15:06:2024", &CAlarm::AddMinutes, 1440, "10:00:00:16:06:2024"},
        {"10:00:00:30:06:2024", &CAlarm::AddMinutes, 1440, "10:00:00:01:07:2024"},
        {"10:00:00:31:12:2024", &CAlarm::AddMinutes, 1440, "10:00:00:01:01:2025"},
        {"10:00:00:28:02:2024", &CAlarm::AddMinutes, 1440, "10:00:00:29:02:2024"},
        {"10:00:00:28:02:2023", &CAlarm::AddMinutes, 1440, "10:00:00:01:03:2023"},
        {"10:00:00:28:02:1900", &CAlarm::AddMinutes, 1440, "10:00:00:01:03:1900"},
        {"10:00:00:28:02:1500", &CAlarm::AddMinutes, 1440, "10:00:00:29:02:1500"},
        {"10:00:00:15:01:2024", &CAlarm::AddMinutes, 1440 * 366, "10:00:00:15:01:2025"},
        {"10:00:00:15:06:2024", &CAlarm::AddMinutes, 1440 * 1000, "10:00:00:12:03:2027"},
        {"10:00:00:15:06:2024", &CAlarm::AddMinutes, -1440 * 1000 - 7, "09:53:00:19:09:2021"},
        {"00:00:00:01:01:2024", &CAlarm::SubtractMinutes, 1, "23:59:00:31:12:2023"},
        {"00:30:00:01:03:2024", &CAlarm::SubtractMinutes, 60, "23:30:00:29:02:2024"},
        {"00:30:00:01:03:2023", &CAlarm::SubtractMinutes, 60, "23:30:00:28:02:2023"},
        {"10:00:00:15:03:2024", &CAlarm::SubtractMinutes, 1440 * 60, "10:00:00:15:01:2024"},
        {"23:59:00:31:12:2023", &CAlarm::SubtractMinutes, -1, "00:00:00:01:01:2024"},
        {"10:75:00:15:06:2024", &CAlarm::AddMinutes, 0, "11:15:00:15:06:2024"},
        {"10:00:59:15:06:2024", &CAlarm::AddSeconds, 1, "10:01:00:15:06:2024"},
        {"23:59:59:31:12:2023", &CAlarm::AddSeconds, 1, "00:00:00:01:01:2024"},
        {"10:00:00:15:06:2024", &CAlarm::AddSeconds, 3 * 86400 + 61, "10:01:01:18:06:2024"},
        {"00:00:00:01:03:2024", &CAlarm::AddSeconds, -1, "23:59:59:29:02:2024"},
        {"08:00:00:31:01:2024", &CAlarm::AddMonths, 1, "08:00:00:29:02:2024"},
        {"08:00:00:31:01:2023", &CAlarm::AddMonths, 1, "08:00:00:28:02:2023"},
        {"08:00:00:31:03:2024", &CAlarm::AddMonths, 1, "08:00:00:30:04:2024"},
        {"08:00:00:15:11:2023", &CAlarm::AddMonths, 13, "08:00:00:15:12:2024"},
        {"08:00:00:15:11:2023", &CAlarm::AddMonths, 25, "08:00:00:15:12:2025"},
        {"08:00:00:15:01:2024", &CAlarm::AddMonths, -1, "08:00:00:15:12:2023"},
        {"08:00:00:15:01:2024", &CAlarm::SubtractMonths, 1, "08:00:00:15:12:2023"},
        {"08:00:00:15:01:2024", &CAlarm::SubtractMonths, 12, "08:00:00:15:01:2023"},
        {"08:00:00:15:01:2024", &CAlarm::SubtractMonths, 25, "08:00:00:15:12:2021"},
        {"08:00:00:31:03:2024", &CAlarm::SubtractMonths, 1, "08:00:00:29:02:2024"},
        {"08:00:00:31:03:2023", &CAlarm::SubtractMonths, 1, "08:00:00:28:02:2023"},
        {"08:00:00:29:02:2024", &CAlarm::AddYears, 1, "08:00:00:28:02:2025"},
        {"08:00:00:29:02:2024", &CAlarm::AddYears, 4, "08:00:00:29:02:2028"},
        {"08:00:00:29:02:2000", &CAlarm::AddYears, 100, "08:00:00:28:02:2100"},
        {"08:00:00:29:02:2024", &CAlarm::SubtractYears, 1, "08:00:00:28:02:2023"},
        {"08:00:00:29:02:2024", &CAlarm::SubtractYears, 124, "08:00:00:28:02:1900"},
        {"08:00:00:29:02:2024", &CAlarm::SubtractYears, 524, "08:00:00:29:02:1500"},
        {"08:00:00:15:06:2024", &CAlarm::AddYears, -2024, "08:00:00:15:06:0000"},
        // Alarm times count every day of October 1582, as the lengths of the months say.
        {"12:00:00:04:10:1582", &CAlarm::AddMinutes, 1440, "12:00:00:05:10:1582"},
        // The calendar ends at year 0 and year 9999.
        {"23:59:59:31:12:9999", &CAlarm::AddSeconds, 1, "23:59:59:31:12:9999"},
        {"00:00:00:01:01:0000", &CAlarm::SubtractMinutes, 1, "00:00:00:01:01:0000"},
        {"08:00:00:15:06:2024", &CAlarm::AddYears, INT_MAX, "23:59:59:31:12:9999"},
        {"08:00:00:15:06:2024", &CAlarm::SubtractYears, INT_MAX, "00:00:00:01:01:0000"},
        {"08:00:00:15:06:2024", &CAlarm::SubtractYears, INT_MIN, "23:59:59:31:12:9999"},
        {"08:00:00:15:06:2024", &CAlarm::AddMinutes, INT_MIN, "00:00:00:01:01:0000"},
        {"08:00:00:15:06:2024", &CAlarm::AddMonths, INT_MAX, "23:59:59:31:12:9999"},
    };
    // AlarmAt leaves the index at -1, so no case writes to the profile.
    for (const auto& c : cases) {
        CAlarm alarm = AlarmAt(c.start);
        (alarm.*c.operation)(c.count);
        EXPECT_EQ(alarm.m_strAlarmTime, c.expected) << c.start << " by " << c.count;
    }
}

TEST_F(AlarmTime, AMalformedTimeIsReadIntoTheCalendar) {
    // For "25:61:61:00:13:2024", second 61 becomes 01 and carries into minute 62, which becomes 02
    // and carries into hour 26. Hour 26 becomes 02 and carries a day. Month 13 becomes January
    // 2025, and day 0 borrows back to 31 December 2024, which the carried day moves to 1 January
    // 2025. The added minute then gives 02:03:01. An all-zero date borrows below year 0 and clamps
    // to the start of the calendar before the minute is added.
    const std::pair<const char*, const char*> cases[] = {
        {"", "00:01:00:01:01:0000"},
        {"garbage", "00:01:00:01:01:0000"},
        {"9:5:0:7:3:2024", "09:06:00:07:03:2024"},
        {"10:00", "00:01:00:01:01:0000"},  // the last number read repeats: day 0 of month 0 of year 0
        // A field beyond its range carries into the next one up; one below it borrows.
        {"24:00:00:01:01:2024", "00:01:00:02:01:2024"},
        {"10:00:00:15:13:2024", "10:01:00:15:01:2025"},
        {"10:00:00:31:04:2024", "10:01:00:01:05:2024"},
        {"10:00:00:00:03:2024", "10:01:00:29:02:2024"},
        {"10:00:00:15:00:2024", "10:01:00:15:12:2023"},
        {"25:61:61:00:13:2024", "02:03:01:01:01:2025"},
        {"10:00:00:15:06:12024", "23:59:59:31:12:9999"},
        {"-5:-5:-5:-5:-5:-5", "00:01:00:01:01:0000"},
        {"99999999999999999999:0:0:1:1:2024", "23:59:59:31:12:9999"},
        {" 7: 8:09:10:11:2024", "07:09:09:10:11:2024"},
    };
    for (const auto& [start, expected] : cases) {
        CAlarm alarm = AlarmAt(start);
        alarm.AddMinutes(1);
        EXPECT_EQ(alarm.m_strAlarmTime, expected) << '"' << start << '"';
    }
}

TEST_F(AlarmTime, EveryChangeSavesOnceToTheRecordsSection) {
    const std::function<void(CAlarm&)> operations[] = {
        [](CAlarm& a) { a.AddMinutes(5); },      [](CAlarm& a) { a.SubtractMinutes(5); },
        [](CAlarm& a) { a.AddSeconds(90); },     [](CAlarm& a) { a.AddMonths(30); },
        [](CAlarm& a) { a.SubtractMonths(30); }, [](CAlarm& a) { a.AddYears(3); },
        [](CAlarm& a) { a.SubtractYears(3); },
    };
    for (const auto& operation : operations) {
        FakeProfile slot;
        // Each operation gets its own FakeProfile, so a writeCount of 1 proves exactly one write
        // per change. The clock and message box come from the fixture.
        CAlarm alarm({slot, clock, boxes});
        alarm.m_strAlarmTime = "10:00:00:15:06:2024";
        alarm.m_nIndex = 5;
        operation(alarm);
        EXPECT_EQ(slot.writeCount, 1);
        EXPECT_EQ(slot.GetProfileString("Alarm5", "Alarm Time"), alarm.m_strAlarmTime);
    }
}

struct OrderCase {
    const char* a;
    const char* b;
    bool aBeforeB;
    bool bBeforeA;
};

// Each pair is checked in both directions, so equal times give false both ways. Texts are
// normalised before comparison, so "24:00:00:01:01:2024" is midnight on 2 January, after 23:59:59
// on the 1st.
TEST_F(AlarmTime, IsBeforeComparesBothTimesTheSameWay) {
    const OrderCase cases[] = {
        {"10:00:00:15:06:2024", "10:00:00:15:06:2024", false, false},
        {"10:00:00:15:06:2023", "09:00:00:14:05:2024", true, false},
        {"10:00:00:15:05:2024", "09:00:00:14:06:2024", true, false},
        {"10:00:00:14:06:2024", "09:00:00:15:06:2024", true, false},
        {"09:59:59:15:06:2024", "10:00:00:15:06:2024", true, false},
        {"10:00:00:15:06:2024", "10:00:01:15:06:2024", true, false},
        // Fields beyond their ranges carry: 31 April is 1 May, 31 February 2024 is 2 March.
        {"10:00:00:30:04:2024", "10:00:00:31:04:2024", true, false},
        {"10:00:00:01:05:2024", "10:00:00:31:04:2024", false, false},
        {"10:00:00:31:02:2024", "12:00:00:29:02:2024", false, true},
        {"24:00:00:01:01:2024", "23:59:59:01:01:2024", false, true},
        {"00:00:00:01:13:2024", "00:00:00:01:01:2025", false, false},
        {"9:5:0:7:3:2024", "09:05:00:07:03:2024", false, false},
        {"", "00:00:00:01:01:0000", false, false},
        {"", "00:00:01:01:01:0000", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlarmAt(c.a).IsBefore(c.b), c.aBeforeB) << c.a << " before " << c.b;
        EXPECT_EQ(AlarmAt(c.b).IsBefore(c.a), c.bBeforeA) << c.b << " before " << c.a;
    }
}

// Each getter reads a fixed place and width without normalising. A leading sign is allowed, but
// any other non-digit first character gives 0, and so does a field past the end of the text. In
// "9:5:0:7:3:2024" the month's place holds "24" and the day's place holds ":2", giving month 24
// and day 0. A five-digit year is read as its first four digits, 2024.
TEST_F(AlarmTime, GettersReadTheFixedPlaces) {
    struct {
        const char* text;
        int day, minute, month, second, year;
    } const cases[] = {
        {"09:05:07:17:03:2024", 17, 5, 3, 7, 2024},  {"", 0, 0, 0, 0, 0},
        {"9:5:0:7:3:2024", 0, 0, 24, 7, 0},          {"09:05:07:17:0", 17, 5, 0, 7, 0},
        {"09:-5:+7:x7:03:20245", 0, -5, 3, 7, 2024},
    };
    for (const auto& c : cases) {
        const CAlarm alarm = AlarmAt(c.text);
        EXPECT_EQ(alarm.GetDay(), c.day) << c.text;
        EXPECT_EQ(alarm.GetMinute(), c.minute) << c.text;
        EXPECT_EQ(alarm.GetMonth(), c.month) << c.text;
        EXPECT_EQ(alarm.GetSecond(), c.second) << c.text;
        EXPECT_EQ(alarm.GetYear(), c.year) << c.text;
    }
}

TEST(GetDaysInMonth, CountsEachMonth) {
    const int cases[][3] = {{2, 2023, 28},  {2, 2024, 29},  {4, 2024, 30}, {12, 2024, 31}, {0, 2024, 31},
                            {13, 2024, 31}, {-1, 2024, 31}, {2, 1900, 28}, {2, 2000, 29},  {2, 1500, 29},
                            {2, 1582, 28},  {2, 0, 29},     {10, 1582, 31}};
    // Months outside 1 to 12 are expected to give 31. February is expected to have 28 days in 1582
    // and 1900, and 29 in 1500, 2000 and year 0.
    for (const auto& c : cases) EXPECT_EQ(GetDaysInMonth(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

}  // namespace
