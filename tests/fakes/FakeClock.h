#pragma once

#include <cstdint>

#include "platform/IClock.h"

// A clock that moves only when the test moves it; 32-bit arithmetic wraps like the real one.
class FakeClock : public IClock {
public:
    std::uint32_t Milliseconds() const override { return now; }
    void Advance(std::uint32_t ms) { now += ms; }

    std::uint32_t now = 0;
};
