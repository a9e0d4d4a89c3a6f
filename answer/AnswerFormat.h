#pragma once

#include <string>

// Removes trailing '0' characters, then one trailing '.': "2.500" gives "2.5", "10.000" gives "10".
std::string StripTrailingZeros(std::string text);

// The answer shown for an evaluation: "0" for any failure code (every code but 0), otherwise the value
// with three decimals and no trailing zeros ("0.063", "-0", "inf").
std::string FormatAnswer(int resultCode, double value);
