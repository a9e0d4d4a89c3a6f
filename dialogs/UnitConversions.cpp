#include "dialogs/UnitConversions.h"

#include "answer/AnswerFormat.h"
#include "answer/FixedFormat.h"
#include "evaluator/NumberReader.h"

namespace {

constexpr int kPairs = static_cast<int>(kConversionNames.size()) / 2;
constexpr int kCelsiusToFahrenheit = 18;
constexpr int kFahrenheitToCelsius = kCelsiusToFahrenheit + kPairs;
constexpr int kDecimals = 6;

// One pair of units as the sizes of its two units in a unit of their own kind, exact by definition:
// ft = 0.3048 m, in = 2.54 cm, mile = 1.609344 km, nautical mile = 1.852 km, knot = 1.852 km/h,
// lb = 0.45359237 kg, gallon = 4.54609 L, US gallon = 3.785411784 L.
struct UnitPair {
    double first;
    double second;
};

constexpr double kFoot = 0.3048;            // m
constexpr double kInch = 2.54;              // cm
constexpr double kMile = 1.609344;          // km
constexpr double kNauticalMile = 1.852;     // km, and a knot in km/h
constexpr double kMetrePerSecond = 3.6;     // km/h
constexpr double kSquareFoot = 0.09290304;  // m², 0.3048 squared
constexpr double kSquareInch = 6.4516;      // cm², 2.54 squared
constexpr double kPound = 0.45359237;       // kg
constexpr double kGallon = 4.54609;         // L
constexpr double kUsGallon = 3.785411784;   // L

// Entry i converts from first to second, entry i + 19 back; the temperatures have formulas instead.
constexpr UnitPair kUnitPairs[kPairs] = {
    {1, kFoot},
    {1, kInch},
    {1, kMile},
    {1, kNauticalMile},
    {kMile, kNauticalMile},
    {1, kMile},
    {1, kNauticalMile},
    {kMile, kNauticalMile},
    {1, kFoot},
    {kMetrePerSecond, kNauticalMile},
    {1, kSquareFoot},
    {1, kSquareInch},
    {1, kPound},
    {kSquareFoot, kPound},  // kg/m² and lb/ft², both in kg per ft²
    {kSquareInch, kPound},  // kg/cm² and lb/in², both in kg per in²
    {1, kGallon},
    {1, kUsGallon},
    {kUsGallon, kGallon},
    {1, 1},  // temperatures
};

double Convert(double x, int index) {
    if (index == kCelsiusToFahrenheit) return x * 9 / 5 + 32;
    if (index == kFahrenheitToCelsius) return (x - 32) * 5 / 9;
    if (index < 0 || index >= 2 * kPairs) return x;
    if (index < kPairs) return x * (kUnitPairs[index].first / kUnitPairs[index].second);
    return x * (kUnitPairs[index - kPairs].second / kUnitPairs[index - kPairs].first);
}

}  // namespace

std::string ConvertValue(const std::string& input, int index) {
    if (input.empty()) return {};
    return StripTrailingZeros(FormatFixed(Convert(ReadLeadingNumber(input), index), kDecimals));
}
