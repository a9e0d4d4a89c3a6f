#pragma once

// Every unit conversion as the user reads it: its name at its place in the list, and what it must give,
// exactly, from the units' definitions.
#include <string>
#include <string_view>
#include <vector>

namespace exact {

using Integer = __int128;

// A fraction in lowest terms with a positive denominator, for the exact results the conversions must show.
struct Rational {
    Integer num;
    Integer den;
};

inline Integer Gcd(Integer a, Integer b) {
    if (a < 0) a = -a;
    while (b != 0) {
        const Integer rest = a % b;
        a = b;
        b = rest;
    }
    return a == 0 ? 1 : a;
}

inline Rational Make(Integer num, Integer den) {
    if (den < 0) num = -num, den = -den;
    const Integer divisor = Gcd(num, den);
    return {num / divisor, den / divisor};
}

inline Rational operator*(Rational a, Rational b) { return Make(a.num * b.num, a.den * b.den); }
inline Rational operator/(Rational a, Rational b) { return Make(a.num * b.den, a.den * b.num); }
inline Rational operator+(Rational a, Rational b) {
    return Make(a.num * b.den + b.num * a.den, a.den * b.den);
}
inline Rational operator-(Rational a, Rational b) { return a + Rational{-b.num, b.den}; }
inline Rational Whole(Integer n) { return {n, 1}; }

// A plain decimal text as a fraction, read as far as it forms a number: "1.2.3" is 1.2.
inline Rational Decimal(const std::string& text) {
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
inline std::string Shown(Rational value) {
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
const Rational kMetrePerSecond = Decimal("3.6");    // km/h
const Rational kPound = Decimal("0.45359237");      // kg
const Rational kGallon = Decimal("4.54609");        // L
const Rational kUsGallon = Decimal("3.785411784");  // L
const Rational kOne = Whole(1);

// A conversion gives (x + shift) x factor; only the temperatures have a shift.
struct Conversion {
    std::string_view name;  // cp1252: "\xB2" is the superscript two
    Rational factor;
    Rational shift = Whole(0);
};

// The list in its order: the position is the index that "Convert Type" keeps.
const std::vector<Conversion> kConversions = {
    {"Metres to Feet", kOne / kFoot},
    {"Centimetres to Inches", kOne / kInch},
    {"Kilometres to Miles", kOne / kMile},
    {"Kilometres to Nautical miles", kOne / kNauticalMile},
    {"Miles to Nautical Miles", kMile / kNauticalMile},
    {"Kilometres/hour to Miles/hour", kOne / kMile},
    {"Kilometres/hour to Knots", kOne / kNauticalMile},
    {"Miles/hour to Knots", kMile / kNauticalMile},
    {"Metres/sec to Feet/sec", kOne / kFoot},
    {"Metres/sec to Knots", kMetrePerSecond / kNauticalMile},
    {"Metres\xB2 to Feet\xB2", kOne / (kFoot * kFoot)},
    {"Centimetres\xB2 to Inches\xB2", kOne / (kInch * kInch)},
    {"Kilograms to pounds", kOne / kPound},
    {"Kilograms/m\xB2 to Pounds/foot\xB2", kFoot* kFoot / kPound},
    {"Kilograms/cm\xB2 to Pounds/inch\xB2", kInch* kInch / kPound},
    {"Litres to Gallons", kOne / kGallon},
    {"Litres to Gallons (US)", kOne / kUsGallon},
    {"Gallons (US) to Gallons", kUsGallon / kGallon},
    {"Celcius to Fahrenheit", Whole(9) / Whole(5), Whole(160) / Whole(9)},
    {"Feet to Metres", kFoot},
    {"Inches to Centimetres", kInch},
    {"Miles to Kilometres", kMile},
    {"Nautical Miles to Kilometres", kNauticalMile},
    {"Nautical Miles to Miles", kNauticalMile / kMile},
    {"Miles/hour to Kilometres/hour", kMile},
    {"Knots to Kilometres/hour", kNauticalMile},
    {"Knots to Miles/hour", kNauticalMile / kMile},
    {"Feet/sec to Metres/sec", kFoot},
    {"Knots to Metres/sec", kNauticalMile / kMetrePerSecond},
    {"Feet\xB2 to Metres\xB2", kFoot* kFoot},
    {"Inches\xB2 to Centimetres\xB2", kInch* kInch},
    {"Pounds to Kilograms", kPound},
    {"Pounds/foot\xB2 to Kilograms/m\xB2", kPound / (kFoot * kFoot)},
    {"Pounds/inch\xB2 to Kilograms/cm\xB2", kPound / (kInch * kInch)},
    {"Gallons to Litres", kGallon},
    {"Gallons (US) to Litres", kUsGallon},
    {"Gallons to Gallons (US)", kGallon / kUsGallon},
    {"Fahrenheit to Celcius", Whole(5) / Whole(9), Whole(-32)},
};

// The text the conversion at index must show for input.
inline std::string ShownConversion(const std::string& input, std::size_t index) {
    const Conversion& conversion = kConversions.at(index);
    return Shown((Decimal(input) + conversion.shift) * conversion.factor);
}

}  // namespace exact
