/*
 * Converts between SYSTEMTIME records, calendar moments and alarm time texts. Records pass through
 * TimeTextFields on their way to CalendarTime or to the text writer. The way back builds a record
 * from fields and computes its weekday afresh. Zone shifts move the calendar moment by the bias
 * and rebuild the record, keeping the input's milliseconds.
 */
#include "utilities/SystemTime.h"

#include <cstdint>

#include "utilities/TimeText.h"

namespace {

TimeTextFields FieldsOf(const SYSTEMTIME& time) {
    return {time.wHour, time.wMinute, time.wSecond, time.wDay, time.wMonth, time.wYear};
}

// Fields out of a malformed text wrap into the record's unsigned 16 bits, as does the weekday -1 of a month
// that does not exist.
SYSTEMTIME SystemTimeOf(const TimeTextFields& fields, std::uint16_t milliseconds) {
    auto word = [](int value) { return static_cast<std::uint16_t>(value); };
    // The braces follow the SYSTEMTIME member order: year, month, weekday, day, hour, minute,
    // second, milliseconds.
    return {word(fields.year),   word(fields.month), word(GetWeekday(fields.month, fields.day, fields.year)),
            word(fields.day),    word(fields.hour),  word(fields.minute),
            word(fields.second), milliseconds};
}

void ShiftSystemTime(const SYSTEMTIME* pTimeIn, SYSTEMTIME* pTimeOut, long long minutes) {
    // AddSeconds takes seconds, so a shift of -300 minutes becomes -18000 seconds.
    const CalendarTime shifted =
        CalendarTimeFromSystemTime(*pTimeIn).AddSeconds(minutes * CalendarTime::kSecondsPerMinute);
    *pTimeOut = SystemTimeOf(shifted.Fields(), pTimeIn->wMilliseconds);
}

}  // namespace

CalendarTime CalendarTimeFromSystemTime(const SYSTEMTIME& time) {
    return CalendarTime::FromFields(FieldsOf(time));
}

// Local time is UTC minus the bias.
void UtcToLocalSystemTime(const ITimeSource& timeSource, const SYSTEMTIME* pTimeIn, SYSTEMTIME* pTimeOut) {
    // The sign is flipped so that the bias is subtracted; a bias of 300 minutes turns 12:00 UTC
    // into 07:00 local.
    ShiftSystemTime(pTimeIn, pTimeOut, -static_cast<long long>(timeSource.GetTimeZoneBias().minutes));
}

void LocalToUtcSystemTime(const ITimeSource& timeSource, const SYSTEMTIME* pTimeIn, SYSTEMTIME* pTimeOut) {
    // Adding the bias undoes the local shift: 07:00 local with a bias of 300 gives 12:00 UTC.
    ShiftSystemTime(pTimeIn, pTimeOut, timeSource.GetTimeZoneBias().minutes);
}

bool IsDaylightTime(const ITimeSource& timeSource) { return timeSource.GetTimeZoneBias().daylight; }

CAlarm AlarmFromSystemTime(const AlarmServices& services, const SYSTEMTIME* pTime) {
    CAlarm alarm(services);
    alarm.m_strAlarmTime = WriteTimeText(FieldsOf(*pTime));
    return alarm;
}

SYSTEMTIME AlarmTimeToSystemTime(const CAlarm& alarm) {
    return SystemTimeOf(ReadTimeTextAtFixedPositions(alarm.m_strAlarmTime), 0);
}
