#pragma once

#include "platform/ITimeSource.h"
#include "utilities/Alarm.h"
#include "utilities/CalendarTime.h"

// The moment a system time names; fields outside their ranges count as the nearest value in range.
CalendarTime CalendarTimeFromSystemTime(const SYSTEMTIME& time);

// Shift by the zone's bias in force now, whatever the date converted; the weekday is computed anew and the
// milliseconds kept. In and out may be the same record.
void UtcToLocalSystemTime(const ITimeSource& timeSource, const SYSTEMTIME* pTimeIn, SYSTEMTIME* pTimeOut);
void LocalToUtcSystemTime(const ITimeSource& timeSource, const SYSTEMTIME* pTimeIn, SYSTEMTIME* pTimeOut);

bool IsDaylightTime(const ITimeSource& timeSource);

// A new record tied to no section whose time is the system time; milliseconds and weekday are dropped.
CAlarm AlarmFromSystemTime(const AlarmServices& services, const SYSTEMTIME* pTime);

// The record's time read at the fixed places of the text, with milliseconds 0 and the weekday computed.
SYSTEMTIME AlarmTimeToSystemTime(const CAlarm& alarm);
