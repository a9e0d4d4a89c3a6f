#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/UnitConversions.h"

namespace {

using Integer = __int128;

// A fraction in lowest terms with a positive denominator, for the exact results the conversions must show.
struct Rational {
    Integer num;
    Integer den;
};

Integer Gcd(Integer a, Integer b) {
    if (a < 0) a = -a;
    while (b != 0) {
        const Integer rest = a % b;
        a = b;
        b = rest;
    }
    return a == 0 ? 1 : a;
}

Rational Make(Integer num, Integer den) {
    if (den < 0) num = -num, den = -den;
    const Integer divisor = Gcd(num, den);
    return {num / divisor, den / divisor};
}

Rational operator*(Rational a, Rational b) { return Make(a.num * b.num, a.den * b.den); }
Rational operator/(Rational a, Rational b) { return Make(a.num * b.den, a.den * b.num); }
Rational operator+(Rational a, Rational b) { return Make(a.num * b.den + b.num * a.den, a.den * b.den); }
Rational operator-(Rational a, Rational b) { return a + Rational{-b.num, b.den}; }
Rational Whole(Integer n) { return {n, 1}; }

// A plain decimal text as a fraction, read as far as it forms a number: "1.2.3" is 1.2.
Rational Decimal(const std::string& text) {
    Integer num = 0, den = 1;
    bool fraction = false;
    for (char c : text) {
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        num = num * 10 + (c - '0');
        if (fraction) den *= 10;
    }
    return Make(num, den);
}

// Six decimals, halves away from zero, then trailing zeros and a trailing point removed.
std::string Shown(Rational value) {
    const bool negative = value.num < 0;
    const Integer magnitude = negative ? -value.num : value.num;
    const Integer millionths = (magnitude * 2'000'000 + value.den) / (2 * value.den);
    std::string digits;
    for (Integer rest = millionths; rest > 0 || digits.size() < 7; rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    std::string text =
        (negative ? "-" : "") + digits.substr(0, digits.size() - 6) + "." + digits.substr(digits.size() - 6);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The units by their definitions, as fractions of a unit of the same kind.
const Rational kFoot = Decimal("0.3048");           // m
const Rational kInch = Decimal("2.54");             // cm
const Rational kMile = Decimal("1.609344");         // km
const Rational kNauticalMile = Decimal("1.852");    // km; a knot in km/h
const Rational kPound = Decimal("0.45359237");      // kg
const Rational kGallon = Decimal("4.54609");        // L
const Rational kUsGallon = Decimal("3.785411784");  // L
const Rational kOne = Whole(1);

// How many of the second unit make one of the first, for entries 0 to 17; entry i + 19 is the way back.
const std::vector<Rational> kForwardFactors = {
    kOne / kFoot,
    kOne / kInch,
    kOne / kMile,
    kOne / kNauticalMile,
    kMile / kNauticalMile,
    kOne / kMile,
    kOne / kNauticalMile,
    kMile / kNauticalMile,
    kOne / kFoot,
    Decimal("3.6") / kNauticalMile,  // m/s in km/h, to knots
    kOne / (kFoot * kFoot),          // m² to ft²
    kOne / (kInch * kInch),          // cm² to in²
    kOne / kPound,                   // kg to lb
    kFoot* kFoot / kPound,           // kg/m² to lb/ft²
    kInch* kInch / kPound,           // kg/cm² to lb/in²
    kOne / kGallon,
    kOne / kUsGallon,
    kUsGallon / kGallon,
};

Rational Exact(const std::string& input, int index) {
    const Rational x = Decimal(input);
    if (index == 18) return x * Whole(9) / Whole(5) + Whole(32);
    if (index == 37) return (x - Whole(32)) * Whole(5) / Whole(9);
    if (index < 18) return x * kForwardFactors[static_cast<std::size_t>(index)];
    return x / kForwardFactors[static_cast<std::size_t>(index - 19)];
}

class EveryEntry : public testing::TestWithParam<int> {};

TEST_P(EveryEntry, ShowsTheExactConversionAtSeveralInputs) {
    const int index = GetParam();
    for (const std::string input : {"1", "1000", "0.5", "37", "2.25", "123456.789", "0.001"})
        EXPECT_EQ(ConvertValue(input, index), Shown(Exact(input, index)))
            << "input " << input << ", " << kConversionNames[static_cast<std::size_t>(index)];
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryEntry, testing::Range(0, 38));

struct Case {
    std::string input;
    int index;
    std::string shown;
};

void PrintTo(const Case& row, std::ostream* out) { *out << '"' << row.input << "\" at " << row.index; }

class Conversions : public testing::TestWithParam<Case> {};

TEST_P(Conversions, ShowTheirText) {
    EXPECT_EQ(ConvertValue(GetParam().input, GetParam().index), GetParam().shown);
}

const std::string kBeyondDouble = "1" + std::string(400, '0');

INSTANTIATE_TEST_SUITE_P(Texts, Conversions,
                         testing::Values(
                             // Exact factors and formulas: no single-precision error in the sixth decimal.
                             Case{"1", 0, "3.28084"}, Case{"1000", 0, "3280.839895"},
                             Case{"1", 12, "2.204623"}, Case{"100", 1, "39.370079"}, Case{"1", 3, "0.539957"},
                             Case{"1", 35, "3.785412"}, Case{"10", 36, "12.009499"}, Case{"100", 18, "212"},
                             Case{"37", 18, "98.6"}, Case{"0", 18, "32"}, Case{"212", 37, "100"},
                             Case{"32", 37, "0"}, Case{"0", 37, "-17.777778"}, Case{"-40", 37, "-40"},
                             // A tiny negative value keeps its sign.
                             Case{"31.9999999", 37, "-0"},
                             // Nothing to convert, or no number at its start.
                             Case{"", 0, ""}, Case{"", -1, ""}, Case{"", 18, ""}, Case{".", 0, "0"},
                             Case{".", 33, "0"}, Case{"abc", 2, "0"},
                             // The number ends at the second point.
                             Case{"1.2.3", 20, "3.048"},
                             // An index without an entry leaves the number as it is.
                             Case{"5", -1, "5"}, Case{"5", 38, "5"}, Case{"0.5", -1, "0.5"},
                             Case{"0.0078125", -1, "0.007813"}, Case{"-0.0078125", 38, "-0.007813"},
                             // A number beyond a double's range is infinite, and so is its conversion.
                             Case{kBeyondDouble, 0, "inf"}, Case{kBeyondDouble, 18, "inf"},
                             Case{kBeyondDouble, 37, "inf"}, Case{kBeyondDouble, -1, "inf"}));

}  // namespace
