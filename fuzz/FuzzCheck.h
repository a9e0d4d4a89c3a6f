#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run, so that libFuzzer keeps the input, when a checked property does not hold; what names the
// property in the run's log.
inline void Require(bool holds, const char* what = nullptr) {
    if (holds) return;
    if (what) std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}
