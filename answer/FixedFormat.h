#pragma once

#include <string>

// The value in fixed-point notation with the given number of decimals (at least 1), as the answer and the
// unit conversions show it: every integer digit, no exponent, no grouping, always '.' whatever the
// locale. A value exactly halfway between two results, judged on its exact binary value, goes to the one
// farther from zero (0.0625 gives 0.063). A set sign bit always writes '-', also for a negative zero and
// for a negative value that rounds to zero. Non-finite values are "inf", "-inf", "nan" and, with the
// sign bit set (the NaN that arithmetic produces), "-nan(ind)".
std::string FormatFixed(double value, int decimals);
