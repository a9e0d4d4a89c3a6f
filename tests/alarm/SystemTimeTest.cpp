/*
 * Tests the SYSTEMTIME helpers against the fixture's fake clock and alarm services. Each case sets
 * the clock bias, converts UTC to local and back, and checks every field, including milliseconds
 * and weekday. The last two tests convert CAlarm records to and from SYSTEMTIME.
 */
#include <gtest/gtest.h>

#include "alarm/AlarmFixture.h"
#include "utilities/SystemTime.h"

namespace {

// AlarmFixture supplies the clock, services and profile that the tests reach by name.
class SystemTimeHelpers : public AlarmFixture, public testing::Test {};

// Layers milliseconds and a weekday over the parsed text, so tests can check whether conversions
// carry these two fields or recompute them.
SYSTEMTIME At(const std::string& text, std::uint16_t milliseconds = 0, std::uint16_t weekday = 0) {
    SYSTEMTIME time = SystemTimeAt(text);
    time.wMilliseconds = milliseconds;
    time.wDayOfWeek = weekday;
    return time;
}

void ExpectSystemTime(const SYSTEMTIME& actual, const std::string& text, std::uint16_t milliseconds,
                      std::uint16_t weekday) {
    const SYSTEMTIME expected = At(text, milliseconds, weekday);
    EXPECT_EQ(actual.wYear, expected.wYear);
    EXPECT_EQ(actual.wMonth, expected.wMonth);
    EXPECT_EQ(actual.wDay, expected.wDay);
    EXPECT_EQ(actual.wHour, expected.wHour);
    EXPECT_EQ(actual.wMinute, expected.wMinute);
    EXPECT_EQ(actual.wSecond, expected.wSecond);
    EXPECT_EQ(actual.wMilliseconds, expected.wMilliseconds);
    EXPECT_EQ(actual.wDayOfWeek, expected.wDayOfWeek);
}

// Local time is UTC minus bias minutes: with -60, 23:30 on 31 Dec becomes 00:30 on 1 Jan. Weekdays
// count from 0 for Sunday, so that case goes from 0 to 1.
struct ShiftCase {
    int bias;
    bool daylight;
    const char* utc;
    const char* local;
    std::uint16_t localWeekday;
    std::uint16_t utcWeekday;
};

// The bias in force now applies to every date, a summer date converted in winter included.
TEST_F(SystemTimeHelpers, ShiftBetweenUtcAndLocalTimeByTheBiasInForceNow) {
    const ShiftCase cases[] = {
        {-60, false, "23:30:00:31:12:2023", "00:30:00:01:01:2024", 1, 0},
        {300, false, "02:00:00:01:03:2024", "21:00:00:29:02:2024", 4, 5},
        {-120, true, "23:00:00:14:06:2024", "01:00:00:15:06:2024", 6, 5},
        {0, false, "07:30:00:15:06:2024", "07:30:00:15:06:2024", 6, 6},
        {-60, false, "12:00:00:15:07:2024", "13:00:00:15:07:2024", 1, 1},
        {-330, false, "20:00:00:31:12:2023", "01:30:00:01:01:2024", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bias << " " << c.utc);
        clock.bias = {c.bias, c.daylight};
        SYSTEMTIME local{};
        // Weekday 9 is out of range, and the expected results show the conversion recomputes it
        // from the date, while the 250 milliseconds pass through.
        const SYSTEMTIME utc = At(c.utc, 250, 9);
        UtcToLocalSystemTime(clock, &utc, &local);
        ExpectSystemTime(local, c.local, 250, c.localWeekday);
        SYSTEMTIME back{};
        LocalToUtcSystemTime(clock, &local, &back);
        ExpectSystemTime(back, c.utc, 250, c.utcWeekday);
        // The daylight flag comes from the bias record alone, not from the date being converted.
        EXPECT_EQ(IsDaylightTime(clock), c.daylight);
    }
}

TEST_F(SystemTimeHelpers, InAndOutMayBeTheSameRecord) {
    clock.bias = {-60, false};
    SYSTEMTIME time = At("23:30:00:31:12:2023", 7);
    UtcToLocalSystemTime(clock, &time, &time);
    ExpectSystemTime(time, "00:30:00:01:01:2024", 7, 1);
}

TEST_F(SystemTimeHelpers, AlarmTimeToSystemTimeReadsTheFixedPlaces) {
    ExpectSystemTime(AlarmTimeToSystemTime(AlarmAt("07:30:00:15:06:2024")), "07:30:00:15:06:2024", 0, 6);
    const SYSTEMTIME empty = AlarmTimeToSystemTime(AlarmAt(""));
    EXPECT_EQ(empty.wYear, 0);
    EXPECT_EQ(empty.wMonth, 0);
    EXPECT_EQ(empty.wDayOfWeek, 0xFFFF);  // a month 0 has no weekday
}

TEST_F(SystemTimeHelpers, AlarmFromSystemTimeMakesAnUntiedRecord) {
    const SYSTEMTIME time = At("07:30:05:15:06:2024", 999, 3);
    // The weekday 3 given here is not kept: reading back gives 6, Saturday 15 June. Index -1 and
    // inactive mark a record tied to no stored alarm.
    CAlarm alarm = AlarmFromSystemTime(services, &time);
    EXPECT_EQ(alarm.m_strAlarmTime, "07:30:05:15:06:2024");
    EXPECT_EQ(alarm.m_nIndex, -1);
    EXPECT_EQ(alarm.m_bActive, 0);
    ExpectSystemTime(AlarmTimeToSystemTime(alarm), "07:30:05:15:06:2024", 0, 6);
    // Changing an untied record must not write to the profile.
    alarm.AddMinutes(1);
    EXPECT_EQ(profile.writeCount, 0);
}

}  // namespace
