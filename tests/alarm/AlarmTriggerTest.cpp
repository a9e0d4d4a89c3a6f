/*
 * Tests ComputeNextTrigger, which moves a stored alarm time forward by its frequency to the first
 * trigger not before the fake UTC now. Also tests IsDateFrequency, the valid-time window of today
 * and the countdown text. Records are tied to section "Alarm3". A fresh FakeProfile per case lets
 * the write count prove that a moved time is saved exactly once and an unmoved one not at all. An
 * unknown frequency is expected to raise one message box, turn the alarm off and save that state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "alarm/AlarmFixture.h"

namespace {

// The section index of tied records, so their writes land in "Alarm3".
constexpr int kIndex = 3;

class AlarmTrigger : public AlarmFixture, public testing::Test {
protected:
    // A record tied to kIndex, with the given frequency and stored time, built on the fixture's
    // services.
    CAlarm AlarmWith(const std::string& frequency, const std::string& time) {
        CAlarm alarm = AlarmAt(time, kIndex);
        alarm.m_strFrequency = frequency;
        return alarm;
    }
};

// One trigger case. onStartup goes into m_bAlarmOnStartup, and expected is the stored text after
// ComputeNextTrigger(false).
struct TriggerCase {
    const char* name;
    const char* frequency;
    const char* stored;
    const char* now;
    int onStartup;
    const char* expected;
};

// Now is a UTC time; 10 June 2024 is a Monday.
const TriggerCase kTriggerCases[] = {
    {"once only", "Once Only", "08:00:00:01:01:2020", "12:00:00:15:06:2024", 0, "08:00:00:01:01:2020"},
    {"every minute, second passed", "every minute", "00:00:20:01:01:2020", "10:15:40:15:06:2024", 0,
     "10:16:20:15:06:2024"},
    {"every minute, second ahead", "Every Minute", "00:00:50:01:01:2020", "10:15:40:15:06:2024", 0,
     "10:15:50:15:06:2024"},
    {"every minute, empty time", "every minute", "", "10:15:40:15:06:2024", 0, "10:16:00:15:06:2024"},
    {"every 15 mins, ending on now", "every 15 mins", "00:50:00:01:01:2020", "10:05:00:15:06:2024", 0,
     "10:05:00:15:06:2024"},
    {"every 15 mins", "every 15 mins", "00:50:00:01:01:2020", "10:06:00:15:06:2024", 0,
     "10:20:00:15:06:2024"},
    {"every 15 mins into a new year", "every 15 mins", "00:10:00:01:01:2020", "23:58:00:31:12:2023", 0,
     "00:10:00:01:01:2024"},
    {"every half hour", "every half hour", "00:50:00:01:01:2020", "10:05:00:15:06:2024", 0,
     "10:20:00:15:06:2024"},
    {"hourly, minute passed", "hourly", "00:20:00:01:01:2020", "10:30:00:15:06:2024", 0,
     "11:20:00:15:06:2024"},
    {"hourly, minute ahead", "hourly", "00:40:00:01:01:2020", "10:30:00:15:06:2024", 0,
     "10:40:00:15:06:2024"},
    {"hourly into a new year", "hourly", "00:20:00:01:01:2020", "23:30:00:31:12:2023", 0,
     "00:20:00:01:01:2024"},
    {"daily three days back, now earlier", "daily", "07:00:00:12:06:2024", "06:00:00:15:06:2024", 0,
     "07:00:00:15:06:2024"},
    {"daily three days back, now later", "DaIlY", "07:00:00:12:06:2024", "08:00:00:15:06:2024", 0,
     "07:00:00:16:06:2024"},
    {"daily equal to now", "daily", "07:00:00:15:06:2024", "07:00:00:15:06:2024", 0, "07:00:00:15:06:2024"},
    {"daily ahead", "daily", "07:00:00:20:06:2024", "12:00:00:15:06:2024", 0, "07:00:00:20:06:2024"},
    {"daily into a new year", "daily", "07:00:00:20:12:2023", "08:00:00:31:12:2023", 0,
     "07:00:00:01:01:2024"},
    {"daily, empty time", "daily", "", "12:00:00:15:06:2024", 0, "00:00:00:16:06:2024"},
    {"daily from year 1", "daily", "07:00:00:01:01:0001", "12:00:00:15:06:2024", 0, "07:00:00:16:06:2024"},
    {"weekly, Monday of last week", "weekly", "09:00:00:10:06:2024", "12:00:00:19:06:2024", 0,
     "09:00:00:24:06:2024"},
    {"weekly, later on the same weekday", "weekly", "09:00:00:10:06:2024", "08:00:00:17:06:2024", 0,
     "09:00:00:17:06:2024"},
    {"weekly, earlier on the same weekday", "weekly", "09:00:00:10:06:2024", "10:00:00:17:06:2024", 0,
     "09:00:00:24:06:2024"},
    {"weekly, two weeks ahead", "weekly", "09:00:00:01:07:2024", "12:00:00:19:06:2024", 0,
     "09:00:00:01:07:2024"},
    {"weekly, ten days ahead", "weekly", "09:00:00:29:06:2024", "12:00:00:19:06:2024", 0,
     "09:00:00:29:06:2024"},
    {"weekly from Saturday 1 January 1", "weekly", "09:00:00:01:01:0001", "12:00:00:19:06:2024", 0,
     "09:00:00:22:06:2024"},
    {"weekly without a weekday", "weekly", "", "12:00:00:19:06:2024", 0, ""},
    {"weekly into a new year", "weekly", "09:00:00:25:12:2023", "12:00:00:31:12:2023", 0,
     "09:00:00:01:01:2024"},
    {"monthly on the 31st skips February", "monthly", "08:00:00:31:01:2024", "12:00:00:20:02:2024", 0,
     "08:00:00:31:03:2024"},
    {"monthly on the 31st in March", "monthly", "08:00:00:31:01:2024", "12:00:00:10:03:2024", 0,
     "08:00:00:31:03:2024"},
    {"monthly on the 31st skips April", "monthly", "08:00:00:31:01:2024", "12:00:00:01:04:2024", 0,
     "08:00:00:31:05:2024"},
    {"monthly on the 29th skips a common February", "monthly", "08:00:00:29:01:2023", "12:00:00:01:02:2023",
     0, "08:00:00:29:03:2023"},
    {"monthly, later this month", "monthly", "08:00:00:15:01:2024", "07:00:00:15:03:2024", 0,
     "08:00:00:15:03:2024"},
    {"monthly, earlier this month", "monthly", "08:00:00:15:01:2024", "09:00:00:15:03:2024", 0,
     "08:00:00:15:04:2024"},
    {"monthly into a new year", "monthly", "08:00:00:10:12:2023", "12:00:00:20:12:2023", 0,
     "08:00:00:10:01:2024"},
    {"monthly from year 1", "monthly", "08:00:00:30:01:0001", "12:00:00:15:02:2024", 0,
     "08:00:00:30:03:2024"},
    {"monthly ahead", "monthly", "08:00:00:31:07:2024", "12:00:00:15:06:2024", 0, "08:00:00:31:07:2024"},
    {"monthly ahead on a day its month lacks", "monthly", "08:00:00:31:09:2024", "12:00:00:15:06:2024", 0,
     "08:00:00:31:09:2024"},
    {"monthly past on a day its month lacks", "monthly", "08:00:00:31:04:2024", "12:00:00:15:06:2024", 0,
     "08:00:00:31:07:2024"},
    {"yearly on 29 February", "yearly", "08:00:00:29:02:2024", "12:00:00:01:03:2024", 0,
     "08:00:00:29:02:2028"},
    {"yearly on 29 February across 2100", "yearly", "08:00:00:29:02:2096", "12:00:00:01:03:2096", 0,
     "08:00:00:29:02:2104"},
    {"yearly, later this year", "yearly", "08:00:00:15:06:2020", "12:00:00:01:01:2024", 0,
     "08:00:00:15:06:2024"},
    {"yearly ahead on 29 February of a common year", "yearly", "08:00:00:29:02:2025", "12:00:00:15:06:2024",
     0, "08:00:00:29:02:2025"},
    {"yearly from year 1", "yearly", "08:00:00:15:06:0001", "12:00:00:15:06:2024", 0, "08:00:00:15:06:2025"},
    {"daily on start-up, today", "daily", "07:00:00:15:06:2024", "10:15:30:15:06:2024", 1,
     "10:15:30:16:06:2024"},
    {"daily on start-up, a later date", "daily", "07:00:00:20:06:2024", "10:15:30:15:06:2024", 1,
     "10:15:30:20:06:2024"},
    {"weekly on start-up", "weekly", "07:00:00:10:06:2024", "10:15:30:19:06:2024", 1, "10:15:30:24:06:2024"},
    {"monthly on start-up", "monthly", "07:00:00:15:05:2024", "10:15:30:15:06:2024", 1,
     "10:15:30:15:07:2024"},
    {"yearly on start-up", "yearly", "07:00:00:15:06:2023", "10:15:30:15:06:2024", 1, "10:15:30:15:06:2025"},
};

TEST_F(AlarmTrigger, MovesToTheFirstTriggerNotBeforeNowWithOneWrite) {
    // "every minute" keeps only the stored second. With second 20 and a now of 10:15:40 the
    // trigger is 10:16:20, and with second 50 it is 10:15:50. "every 15 mins" from minute 50 uses
    // 50 mod 15 = 5, so triggers fall at :05, :20, :35 and :50. A now of 10:05 is kept, and 10:06
    // moves to 10:20. For a half hour, 50 mod 30 = 20 gives 10:20. Frequency words match
    // regardless of case, so "DaIlY" is accepted.
    for (const auto& c : kTriggerCases) {
        SCOPED_TRACE(c.name);
        FakeProfile slot;
        // A fresh slot per case keeps the write count to this case. The clock and boxes are the
        // fixture's, so SetUtcNow below reaches the record.
        CAlarm alarm({slot, clock, boxes});
        alarm.m_nIndex = kIndex;
        alarm.m_strFrequency = c.frequency;
        alarm.m_strAlarmTime = c.stored;
        // With start-up set, the trigger takes now's time of day, while the frequency picks the
        // date. Daily at 10:15:30 today therefore moves to tomorrow at 10:15:30.
        alarm.m_bAlarmOnStartup = c.onStartup;
        SetUtcNow(c.now);
        // Weekly keeps the stored weekday. Monthly keeps the day of the month and skips months
        // that lack it, so 31 January next falls on 31 March after a 20 February now. Yearly on 29
        // February skips to the next year that has one, which is 2104 across 2100.
        alarm.ComputeNextTrigger(false);
        EXPECT_EQ(alarm.m_strAlarmTime, c.expected);
        // Where the expected text equals the stored one, the case asserts no write. This covers
        // "Once Only" in the past, a now that exactly matches a trigger, stored times already
        // ahead, and weekly with an empty time.
        const bool moved = std::string(c.expected) != c.stored;
        EXPECT_EQ(slot.writeCount, moved ? 1 : 0);
        if (moved) {
            EXPECT_EQ(slot.GetProfileString("Alarm3", "Alarm Time"), c.expected);
        }
    }
    // No known frequency in the table is expected to show a box.
    EXPECT_TRUE(boxes.shown.empty());
}

// A countdown timer is expected to be skipped before its frequency is examined. Even the unknown
// "fortnightly" shows no box, stays turned on and writes nothing.
TEST_F(AlarmTrigger, ACountdownTimerHasNoTrigger) {
    for (const char* frequency : {"daily", "hourly", "fortnightly"}) {
        CAlarm alarm = AlarmWith(frequency, "07:00:00:01:01:2020");
        alarm.m_bIsCountdownTimer = 1;
        alarm.ComputeNextTrigger(false);
        EXPECT_EQ(alarm.m_strAlarmTime, "07:00:00:01:01:2020");
        EXPECT_EQ(alarm.m_bAlarmTurnedOn, 1);
    }
    EXPECT_EQ(profile.writeCount, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AlarmTrigger, IntradayOnlyLeavesTheDayFrequenciesAlone) {
    SetUtcNow("10:30:00:15:06:2024");
    for (const char* frequency : {"daily", "weekly", "monthly", "yearly", "fortnightly"}) {
        CAlarm alarm = AlarmWith(frequency, "07:00:00:01:01:2020");
        // With true, only frequencies shorter than a day move. Day-based ones and the unknown
        // "fortnightly" are left untouched, without a box.
        alarm.ComputeNextTrigger(true);
        EXPECT_EQ(alarm.m_strAlarmTime, "07:00:00:01:01:2020") << frequency;
        EXPECT_EQ(alarm.m_bAlarmTurnedOn, 1);
    }
    EXPECT_EQ(profile.writeCount, 0);
    EXPECT_TRUE(boxes.shown.empty());
    CAlarm hourly = AlarmWith("hourly", "07:20:00:01:01:2020");
    // Hourly keeps minute 20 and is moved against a now of 10:30, which gives 11:20 on the same
    // day.
    hourly.ComputeNextTrigger(true);
    EXPECT_EQ(hourly.m_strAlarmTime, "11:20:00:15:06:2024");
}

TEST_F(AlarmTrigger, AnUnknownFrequencyIsReportedAndTurnsTheAlarmOff) {
    // Matching allows no other slack than letter case: a leading space, "every 15 minutes" and ""
    // are all unknown.
    for (const char* frequency : {"Fortnightly", " daily", "every 15 minutes", ""}) {
        FakeProfile slot;
        FakeMessageBox box;
        CAlarm alarm({slot, clock, box});
        alarm.m_nIndex = kIndex;
        alarm.m_strFrequency = frequency;
        alarm.m_strAlarmTime = "07:00:00:01:01:2020";
        alarm.ComputeNextTrigger(false);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, std::string("NX Error - unknown alarm type '") + frequency +
                                         "'. Please report this to support@numivox.example\n"
                                         "The alarm will be turned off.");
        EXPECT_EQ(box.shown[0].caption, "Unknown Alarm Type");
        EXPECT_EQ(box.shown[0].style, MB_OK | MB_ICONINFORMATION);
        EXPECT_EQ(alarm.m_bAlarmTurnedOn, 0);
        EXPECT_EQ(alarm.m_strAlarmTime, "07:00:00:01:01:2020");
        EXPECT_EQ(slot.writeCount, 1);
        // The default of 1 means a missing key would fail the check, so the 0 must have been
        // written.
        EXPECT_EQ(slot.GetProfileInt("Alarm3", "Alarm Turned On", 1), 0);
    }
}

// With index -1 the box still appears and the flag is still cleared in memory, but the profile is
// untouched.
TEST_F(AlarmTrigger, AnUnknownFrequencyOfAnUntiedRecordWritesNothing) {
    CAlarm alarm = AlarmWith("sometimes", "07:00:00:01:01:2020");
    alarm.m_nIndex = -1;
    alarm.ComputeNextTrigger(false);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(alarm.m_bAlarmTurnedOn, 0);
    EXPECT_EQ(profile.writeCount, 0);
}

// IsDateFrequency is case-sensitive, unlike the trigger matching: "Once only" is true but "once
// only" is false. "Daily" is false at any case.
TEST_F(AlarmTrigger, IsDateFrequencyMatchesTheStoredTextExactly) {
    const std::pair<const char*, bool> cases[] = {
        {"Once only", true}, {"Weekly", true}, {"Monthly", true}, {"Yearly", true},  {"once only", false},
        {"weekly", false},   {"Daily", false}, {"daily", false},  {"hourly", false}, {"", false},
    };
    for (const auto& [frequency, isDate] : cases) {
        EXPECT_EQ(AlarmWith(frequency, "").IsDateFrequency(), isDate) << frequency;
    }
}

// The start is in hours from local midnight today, and the end is that point plus the duration in
// hours plus one minute. For example, start 22 and duration 4 give 22:00 today to 02:01 tomorrow.
// Negative values behave like 0, a start of 30 lands at 06:00 tomorrow, and INT_MAX clamps both
// ends to the calendar's top.
TEST_F(AlarmTrigger, ValidTimeWindowOfToday) {
    struct {
        const char* today;
        int start, duration;
        const char* validStart;
        const char* validEnd;
    } const cases[] = {
        {"14:00:00:15:06:2024", 0, 24, "00:00:00:15:06:2024", "00:01:00:16:06:2024"},
        {"14:00:00:15:06:2024", 30, 24, "06:00:00:16:06:2024", "06:01:00:17:06:2024"},
        {"14:00:00:15:06:2024", 22, 4, "22:00:00:15:06:2024", "02:01:00:16:06:2024"},
        {"14:00:00:15:06:2024", 8, 0, "08:00:00:15:06:2024", "08:01:00:15:06:2024"},
        {"14:00:00:15:06:2024", -5, -3, "00:00:00:15:06:2024", "00:01:00:15:06:2024"},
        {"14:00:00:15:06:2024", 24 * 40, 24, "00:00:00:25:07:2024", "00:01:00:26:07:2024"},
        {"14:00:00:31:12:2023", 30, 24, "06:00:00:01:01:2024", "06:01:00:02:01:2024"},
        {"14:00:00:15:06:2024", INT_MAX, INT_MAX, "23:59:59:31:12:9999", "23:59:59:31:12:9999"},
    };
    for (const auto& c : cases) {
        // The window does not depend on the alarm time, so an empty one is used. Today is set on
        // the local clock, not the UTC one.
        CAlarm alarm = AlarmAt("");
        alarm.m_nValidTimeStart = c.start;
        alarm.m_nValidTimeDuration = c.duration;
        SetLocalNow(c.today);
        EXPECT_EQ(alarm.GetValidStart(), c.validStart) << c.start << " " << c.duration;
        EXPECT_EQ(alarm.GetValidEnd(), c.validEnd) << c.start << " " << c.duration;
    }
    EXPECT_EQ(profile.writeCount, 0);
}

// The numeric form pads days to three digits and keeps seconds. The worded form drops the seconds
// without rounding, so 1:30 left reads "1 min" and 2 days 23:59:59 reads "59 mins". It uses "day",
// "hour" and "min" only for 1. Nothing left, negative time or an empty alarm time gives "(Ready to
// trigger)".
TEST_F(AlarmTrigger, CountdownSplitsTheTimeLeft) {
    struct {
        const char* now;
        const char* alarm;
        const char* numeric;
        const char* words;
    } const cases[] = {
        {"12:00:00:15:06:2024", "12:05:00:15:06:2024", "000:00:05:00", "0 days, 0 hrs, 5 mins"},
        {"12:00:00:15:06:2024", "12:00:00:16:06:2024", "001:00:00:00", "1 day, 0 hrs, 0 mins"},
        {"12:00:00:15:06:2024", "12:01:30:15:06:2024", "000:00:01:30", "0 days, 0 hrs, 1 min"},
        {"12:00:00:15:06:2024", "12:00:01:16:06:2024", "001:00:00:01", "1 day, 0 hrs, 0 mins"},
        {"12:00:00:15:06:2024", "13:01:00:15:06:2024", "000:01:01:00", "0 days, 1 hour, 1 min"},
        {"12:00:00:15:06:2024", "11:59:59:18:06:2024", "002:23:59:59", "2 days, 23 hrs, 59 mins"},
        {"12:00:00:15:06:2024", "12:00:01:15:06:2024", "000:00:00:01", "0 days, 0 hrs, 0 mins"},
        {"23:59:00:31:12:2023", "00:04:00:01:01:2024", "000:00:05:00", "0 days, 0 hrs, 5 mins"},
        {"12:00:00:15:06:2024", "12:00:00:15:06:2025", "365:00:00:00", "365 days, 0 hrs, 0 mins"},
        {"12:00:00:15:06:2024", "12:00:00:15:06:2024", "(Ready to trigger)", "(Ready to trigger)"},
        {"12:00:00:15:06:2024", "11:59:59:15:06:2024", "(Ready to trigger)", "(Ready to trigger)"},
        {"12:00:00:15:06:2024", "", "(Ready to trigger)", "(Ready to trigger)"},
    };
    for (const auto& c : cases) {
        SetUtcNow(c.now);
        const CAlarm alarm = AlarmAt(c.alarm, kIndex);
        EXPECT_EQ(alarm.GetCountdownText(true), c.numeric) << c.now << " to " << c.alarm;
        EXPECT_EQ(alarm.GetCountdownText(false), c.words) << c.now << " to " << c.alarm;
    }
    // Reading the window or the countdown is expected to write nothing to the profile.
    EXPECT_EQ(profile.writeCount, 0);
}

}  // namespace
