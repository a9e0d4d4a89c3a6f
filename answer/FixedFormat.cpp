#include "answer/FixedFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace {

// A double has at most 309 integer digits and its exact value at most 1074 decimals.
constexpr int kMaxIntegerDigits = 309;
constexpr int kMaxExactDecimals = 1074;
constexpr int kSignificandBits = 53;

// Decimals that write a non-negative finite value exactly: value = m * 2^(exponent - 53) with an
// integer m, and 2^-k needs k decimals.
int ExactDecimalsOf(double magnitude) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    return std::clamp(kSignificandBits - exponent, 0, kMaxExactDecimals);
}

// The exact decimal expansion, so that rounding below can judge halves on the binary value itself;
// std::to_chars knows no locale.
std::string ExactDecimal(double magnitude) {
    std::array<char, kMaxIntegerDigits + 1 + kMaxExactDecimals> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, ExactDecimalsOf(magnitude));
    return std::string(buffer.data(), result.ptr);
}

// Adds one unit in the last place of a text of digits and at most one point.
void IncrementLastDigit(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '.') {
            continue;
        }
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Cuts an exact expansion to the given decimals; on an exact expansion a first dropped digit of 5 or
// more means at least half a unit, so rounding half away from zero is a look at that one digit.
std::string RoundHalfAwayFromZero(std::string exact, int decimals) {
    std::size_t point = exact.find('.');
    if (point == std::string::npos) {
        point = exact.size();
        exact += '.';
    }
    const std::size_t length = point + 1 + static_cast<std::size_t>(decimals);
    const bool roundUp = exact.size() > length && exact[length] >= '5';
    exact.resize(length, '0');
    if (roundUp) {
        IncrementLastDigit(exact);
    }
    return exact;
}

std::string FormatNonFinite(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan(ind)" : "nan";
    }
    return std::signbit(value) ? "-inf" : "inf";
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return FormatNonFinite(value);
    }
    const std::string magnitude = RoundHalfAwayFromZero(ExactDecimal(std::fabs(value)), decimals);
    return std::signbit(value) ? '-' + magnitude : magnitude;
}
