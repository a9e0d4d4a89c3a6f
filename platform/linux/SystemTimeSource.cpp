#include "platform/linux/SystemTimeSource.h"

#include <cstdint>
#include <ctime>

namespace {

using Breakdown = std::tm* (*)(const std::time_t*, std::tm*);

std::timespec Now() {
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// A clock that cannot be broken down reads as all zeros.
SYSTEMTIME BrokenDown(Breakdown breakdown) {
    const std::timespec now = Now();
    std::tm fields{};
    if (!breakdown(&now.tv_sec, &fields)) return {};
    auto word = [](long value) { return static_cast<std::uint16_t>(value); };
    return {word(fields.tm_year + 1900L), word(fields.tm_mon + 1L),   word(fields.tm_wday),
            word(fields.tm_mday),         word(fields.tm_hour),       word(fields.tm_min),
            word(fields.tm_sec),          word(now.tv_nsec / 1000000)};
}

}  // namespace

SYSTEMTIME SystemTimeSource::GetSystemTime() const { return BrokenDown(gmtime_r); }

// tzset first: localtime_r alone keeps the zone it read the first time, and the user may change it.
SYSTEMTIME SystemTimeSource::GetLocalTime() const {
    tzset();
    return BrokenDown(localtime_r);
}

TimeZoneBias SystemTimeSource::GetTimeZoneBias() const {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    tzset();
    if (!localtime_r(&now, &fields)) return {0, false};
    return {static_cast<int>(-fields.tm_gmtoff / 60), fields.tm_isdst > 0};
}
