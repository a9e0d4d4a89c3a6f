#pragma once

#include <cstdint>

// A millisecond clock that wraps around after 2^32 ms; only differences of two readings mean anything,
// and they are taken in unsigned 32-bit arithmetic.
class IClock {
public:
    virtual ~IClock() = default;

    virtual std::uint32_t Milliseconds() const = 0;
};
