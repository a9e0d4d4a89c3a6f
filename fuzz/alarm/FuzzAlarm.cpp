// Arbitrary stored alarm times, frequencies, clocks and counts through the alarm and date operations:
// nothing may crash or hang, every changed time is a 19-character text, and a repeating alarm never ends
// before now.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fakes/FakeMessageBox.h"
#include "fakes/FakeProfile.h"
#include "fakes/FakeTimeSource.h"
#include "fuzz/FuzzCheck.h"
#include "utilities/Alarm.h"
#include "utilities/Date.h"
#include "utilities/SystemTime.h"
#include "utilities/TimeText.h"

namespace {

// Mixed letter case and a name outside the list reach the alarm code as frequencies too;
// ComputeTrigger below checks only the exact lowercase "hourly" and "daily".
const char* const kFrequencies[] = {"once only", "every minute", "every 15 mins", "every half hour",
                                    "hourly",    "daily",        "Weekly",        "MONTHLY",
                                    "yearly",    "unknown"};

// Every field takes any 16-bit value, so months, days and hours may be far out of range, such as
// month 0 or hour 65535.
SYSTEMTIME AnySystemTime(FuzzedDataProvider& data) {
    SYSTEMTIME time;
    for (std::uint16_t* field : {&time.wYear, &time.wMonth, &time.wDayOfWeek, &time.wDay, &time.wHour,
                                 &time.wMinute, &time.wSecond, &time.wMilliseconds}) {
        *field = data.ConsumeIntegral<std::uint16_t>();
    }
    return time;
}

// count can be any int, INT_MIN and INT_MAX included, and the stored time may start as any text;
// whatever the operation, it must leave a 19-character time.
void ChangeTime(CAlarm& alarm, FuzzedDataProvider& data) {
    const int count = data.ConsumeIntegral<int>();
    switch (data.ConsumeIntegralInRange(0, 6)) {
        case 0:
            alarm.AddMinutes(count);
            break;
        case 1:
            alarm.SubtractMinutes(count);
            break;
        case 2:
            alarm.AddSeconds(count);
            break;
        case 3:
            alarm.AddMonths(count);
            break;
        case 4:
            alarm.SubtractMonths(count);
            break;
        case 5:
            alarm.AddYears(count);
            break;
        default:
            alarm.SubtractYears(count);
            break;
    }
    Require(alarm.m_strAlarmTime.size() == 19);
}

void ComputeTrigger(CAlarm& alarm, FakeTimeSource& clock, FuzzedDataProvider& data) {
    const bool intradayOnly = data.ConsumeBool();
    alarm.m_bAlarmOnStartup = data.ConsumeBool();
    clock.utc = AnySystemTime(data);
    alarm.ComputeNextTrigger(intradayOnly);
    // Now is the fake clock's UTC time, passed in the order hour, minute, second, day, month,
    // year.
    const std::string now = WriteTimeText({clock.utc.wHour, clock.utc.wMinute, clock.utc.wSecond,
                                           clock.utc.wDay, clock.utc.wMonth, clock.utc.wYear});
    // Only these frequencies are required to move the alarm to now or later, and the daily one
    // only when intradayOnly is false.
    const bool moves = alarm.m_strFrequency == "hourly" || (alarm.m_strFrequency == "daily" && !intradayOnly);
    if (moves) Require(!alarm.IsBefore(now));
}

void CheckDate(FuzzedDataProvider& data) {
    CDate date;
    date.Init(data.ConsumeBool());
    date.SetDate(data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>(),
                 data.ConsumeBool());
    const int weekday = date.GetDayOfWeek();
    Require(weekday >= -1 && weekday <= 6);
    date.SetThirdWeekdayOfMonth(data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>(),
                                data.ConsumeIntegral<int>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    FakeProfile profile;
    FakeTimeSource clock;
    FakeMessageBox boxes;
    CAlarm alarm({profile, clock, boxes});
    // The index runs from -1 to 9; frequency, valid window, clock, bias and both time texts follow
    // from the same bytes.
    alarm.m_nIndex = data.ConsumeIntegralInRange(-1, 9);
    alarm.m_strFrequency =
        kFrequencies[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kFrequencies) - 1)];
    alarm.m_nValidTimeStart = data.ConsumeIntegral<int>();
    alarm.m_nValidTimeDuration = data.ConsumeIntegral<int>();
    clock.local = AnySystemTime(data);
    clock.bias = {data.ConsumeIntegral<int>(), data.ConsumeBool()};
    const std::string other = data.ConsumeRandomLengthString(40);
    alarm.m_strAlarmTime = data.ConsumeRandomLengthString(40);

    // A second alarm holding the other text checks that IsBefore never holds both ways for one
    // pair of texts.
    CAlarm reverse({profile, clock, boxes});
    reverse.m_strAlarmTime = other;
    Require(!(alarm.IsBefore(other) && reverse.IsBefore(alarm.m_strAlarmTime)));
    // The results of these calls are not checked; they only must not crash or hang on the random
    // state.
    alarm.GetValidStart();
    alarm.GetValidEnd();
    alarm.GetCountdownText(data.ConsumeBool());
    const SYSTEMTIME asSystemTime = AlarmTimeToSystemTime(alarm);
    SYSTEMTIME shifted;
    UtcToLocalSystemTime(clock, &asSystemTime, &shifted);
    // Input and output are the same variable here.
    LocalToUtcSystemTime(clock, &shifted, &shifted);
    // ComputeTrigger sets the fake UTC clock itself, after the local clock and bias above were
    // used.
    ComputeTrigger(alarm, clock, data);
    ChangeTime(alarm, data);
    CheckDate(data);
    return 0;
}
