// Any double at three and six decimals against glibc's printf, which writes exact digits but rounds
// exact halves to even: halves are compared with printf rounding away from zero instead.
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "answer/FixedFormat.h"
#include "fuzz/FuzzCheck.h"

namespace {

// Enough decimals for the exact value of any double.
constexpr int kExactDecimals = 1100;

std::string Printf(double value, int decimals) {
    std::vector<char> text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, value)) + 1);
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

bool IsExactHalf(double value, int decimals) {
    const std::string exact = Printf(value, kExactDecimals);
    const std::size_t firstDropped = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
    return exact[firstDropped] == '5' && exact.find_first_not_of('0', firstDropped + 1) == std::string::npos;
}

std::string PrintfHalfAwayFromZero(double value, int decimals) {
    std::fesetround(std::signbit(value) ? FE_DOWNWARD : FE_UPWARD);
    std::string text = Printf(value, decimals);
    std::fesetround(FE_TONEAREST);
    return text;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan(ind)" : "nan";
    }
    return std::signbit(value) ? "-inf" : "inf";
}

void CheckAgainstPrintf(double value) {
    for (const int decimals : {3, 6}) {
        const std::string text = FormatFixed(value, decimals);
        if (!std::isfinite(value)) {
            Require(text == NonFiniteText(value));
        } else if (IsExactHalf(value, decimals)) {
            Require(text == PrintfHalfAwayFromZero(value, decimals));
        } else {
            Require(text == Printf(value, decimals));
        }
    }
}

// Random bits seldom give halves, which are small multiples of 1/16 or 1/128: the same bytes are also
// read as a whole number divided by a power of two.
double FewBinaryDecimals(const std::uint8_t* data) {
    std::int32_t whole = 0;
    std::memcpy(&whole, data, sizeof whole);
    return std::ldexp(whole, -(data[sizeof whole] % 16));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < sizeof value) {
        return 0;
    }
    std::memcpy(&value, data, sizeof value);
    CheckAgainstPrintf(value);
    CheckAgainstPrintf(FewBinaryDecimals(data));
    return 0;
}
