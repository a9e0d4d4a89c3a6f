#pragma once

#include <cstdint>

// A calendar time as the operating system reports it; wMonth 1-12, wDayOfWeek 0 (Sunday) to 6.
struct SYSTEMTIME {
    std::uint16_t wYear;
    std::uint16_t wMonth;
    std::uint16_t wDayOfWeek;
    std::uint16_t wDay;
    std::uint16_t wHour;
    std::uint16_t wMinute;
    std::uint16_t wSecond;
    std::uint16_t wMilliseconds;
};

// The time zone as it stands now.
struct TimeZoneBias {
    int minutes;    // UTC = local time + minutes, so zones east of Greenwich are negative
    bool daylight;  // daylight-saving time is in force
};

// The current calendar time. When the zone cannot be read the bias is 0 minutes, standard time.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    virtual SYSTEMTIME GetSystemTime() const = 0;  // UTC
    virtual SYSTEMTIME GetLocalTime() const = 0;
    virtual TimeZoneBias GetTimeZoneBias() const = 0;
};
