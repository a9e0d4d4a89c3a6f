#pragma once

#include "platform/ITimeSource.h"

// The system clock and the process's time zone (TZ, else /etc/localtime).
class SystemTimeSource : public ITimeSource {
public:
    SYSTEMTIME GetSystemTime() const override;
    SYSTEMTIME GetLocalTime() const override;
    TimeZoneBias GetTimeZoneBias() const override;
};
