#pragma once

#include "platform/ITimeSource.h"

// A clock that stands still at whatever the test sets.
class FakeTimeSource : public ITimeSource {
public:
    SYSTEMTIME GetSystemTime() const override { return utc; }
    SYSTEMTIME GetLocalTime() const override { return local; }
    TimeZoneBias GetTimeZoneBias() const override { return bias; }

    SYSTEMTIME utc{2024, 6, 6, 15, 12, 0, 0, 0};
    SYSTEMTIME local{2024, 6, 6, 15, 14, 0, 0, 0};
    TimeZoneBias bias{-120, true};
};
