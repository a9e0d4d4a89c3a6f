#pragma once

#include <cstdlib>

// Stops the run, so that libFuzzer keeps the input, when a checked property does not hold.
inline void Require(bool holds) {
    if (!holds) std::abort();
}
