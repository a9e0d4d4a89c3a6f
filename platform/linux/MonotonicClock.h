#pragma once

#include "platform/IClock.h"

// Milliseconds of the system's monotonic clock, truncated to 32 bits so they wrap like the
// interface says; never set back by a change of the wall-clock time.
class MonotonicClock : public IClock {
public:
    std::uint32_t Milliseconds() const override;
};
