#include "evaluator/NumberReader.h"

#include <locale.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMostExactDigits = 15;  // 10^15 < 2^53: every such integer is exact in a double
constexpr double kPowersOfTen[kMostExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Most questions hold short plain decimals. Their digits and the power of ten are both exact, and one
// IEEE division rounds correctly, so this gives exactly what strtod gives, several times faster.
bool TryReadShortDecimal(std::string_view token, double* value) {
    uint64_t digits = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    for (const char c : token) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9' || ++digitCount > kMostExactDigits) return false;
        digits = digits * 10 + static_cast<uint64_t>(c - '0');
        if (seenPoint) ++fractionDigits;
    }
    if (digitCount == 0) return false;
    *value = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
    return true;
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

// strtod needs a NUL-terminated copy that holds the token only.
bool ReadWithStrtod(std::string_view token, double* value) {
    const std::string copy(token);
    char* end = nullptr;
    const double number = strtod_l(copy.c_str(), &end, CLocale());
    if (end != copy.c_str() + copy.size()) return false;
    *value = number;
    return true;
}

}  // namespace

bool ReadNumber(std::string_view token, double* value) {
    if (token.empty()) return false;
    return TryReadShortDecimal(token, value) || ReadWithStrtod(token, value);
}
