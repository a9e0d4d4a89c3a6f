#include "platform/linux/MonotonicClock.h"

#include <chrono>

std::uint32_t MonotonicClock::Milliseconds() const {
    auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::uint32_t>(ms);  // keeps the low 32 bits: the clock wraps
}
