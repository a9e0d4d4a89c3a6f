#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads a token that is not a short plain decimal as strtod does in the "C" locale, whatever the
// process locale is. Returns false unless the whole token is one number.
bool ReadNumberWithStrtod(std::string_view token, double* value);

// The number at the start of text as atof reads it in the "C" locale, whatever the process locale is:
// leading blanks skipped, the longest part that forms a number, 0 when there is none.
double ReadLeadingNumber(const std::string& text);

namespace number_reading {

inline constexpr int kMostExactDigits = 15;  // 10^15 < 2^53: every such integer is exact in a double
inline constexpr double kPowersOfTen[kMostExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds the run of digits at p to digits and returns where the run ends. A run too long for uint64_t
// wraps, harmlessly: such a token is too long for the short path anyway.
inline const char* AddDigits(const char* p, const char* end, uint64_t* digits) {
    for (; p != end && IsDigit(*p); ++p) *digits = *digits * 10 + static_cast<uint64_t>(*p - '0');
    return p;
}

// Most questions hold short plain decimals. Their digits and the power of ten are both exact, and one
// IEEE division rounds correctly, so this gives exactly what strtod gives, several times faster.
inline bool TryReadShortDecimal(std::string_view token, double* value) {
    const char* const end = token.data() + token.size();
    uint64_t digits = 0;
    const char* const integerEnd = AddDigits(token.data(), end, &digits);
    const char* fraction = integerEnd;
    if (fraction != end && *fraction == '.') ++fraction;
    const char* const fractionEnd = AddDigits(fraction, end, &digits);
    const std::ptrdiff_t fractionDigits = fractionEnd - fraction;
    const std::ptrdiff_t digitCount = (integerEnd - token.data()) + fractionDigits;
    if (fractionEnd != end || digitCount == 0 || digitCount > kMostExactDigits) return false;
    *value = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
    return true;
}

}  // namespace number_reading

// Reads the whole token as strtod reads a number in the "C" locale, whatever the process locale is:
// decimals with an optional exponent, "0x" hexadecimals, "inf", "infinity" and "nan" in any letter case.
// A value too large gives an infinity. Returns false unless the whole token is one number.
inline bool ReadNumber(std::string_view token, double* value) {
    return number_reading::TryReadShortDecimal(token, value) || ReadNumberWithStrtod(token, value);
}
