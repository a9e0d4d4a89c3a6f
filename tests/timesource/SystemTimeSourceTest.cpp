#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "platform/linux/SystemTimeSource.h"
#include "profile/EnvironmentOverride.h"

namespace {

long MinutesOfDay(const SYSTEMTIME& time) { return time.wHour * 60L + time.wMinute; }

TEST(SystemTimeSource, UtcNowIsTheSystemClock) {
    const std::time_t before = std::time(nullptr);
    const SYSTEMTIME utc = SystemTimeSource().GetSystemTime();
    const std::time_t after = std::time(nullptr);
    std::tm expected{};
    gmtime_r(&before, &expected);
    EXPECT_EQ(utc.wYear, expected.tm_year + 1900);
    EXPECT_EQ(utc.wMonth, expected.tm_mon + 1);
    EXPECT_EQ(utc.wDayOfWeek, expected.tm_wday);
    EXPECT_LE(after - before, 1);
    EXPECT_LT(utc.wMilliseconds, 1000);
}

struct ZoneCase {
    const char* zone;
    int bias;
    bool daylight;
};

TEST(SystemTimeSource, BiasAndDaylightOfTheZone) {
    const ZoneCase cases[] = {
        {"UTC0", 0, false},        {"XST-3", -180, false},               // three hours east of Greenwich
        {"YST5", 300, false},                                            // five hours west
        {"ZST-5:30", -330, false}, {"AST0ADT,J1/0,J365/25", -60, true},  // daylight-saving time all year
    };
    for (const auto& c : cases) {
        const EnvironmentOverride zone("TZ", c.zone);
        const SystemTimeSource source;
        const TimeZoneBias bias = source.GetTimeZoneBias();
        EXPECT_EQ(bias.minutes, c.bias) << c.zone;
        EXPECT_EQ(bias.daylight, c.daylight) << c.zone;
        // Local time is UTC minus the bias (a minute may tick between the two readings).
        const long shifted = (MinutesOfDay(source.GetSystemTime()) - c.bias + 2 * 1440) % 1440;
        const long local = MinutesOfDay(source.GetLocalTime());
        EXPECT_LE((local - shifted + 1440) % 1440, 1) << c.zone;
    }
    tzset();  // back to the zone the process started in, for whatever runs next
}

}  // namespace
