#pragma once

#include <string_view>

// Reads the whole token as strtod reads a number in the "C" locale, whatever the process locale is:
// decimals with an optional exponent, "0x" hexadecimals, "inf", "infinity" and "nan" in any letter case.
// A value too large gives an infinity. Returns false unless the whole token is one number.
bool ReadNumber(std::string_view token, double* value);
