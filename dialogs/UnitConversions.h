#pragma once

#include <array>
#include <string>
#include <string_view>

// The unit conversions in the order of their list, whose position is the index that "Convert Type" keeps.
// Entry i and entry i + 19 convert between the same two units, one each way. The names are cp1252 text:
// "\xB2" is the superscript two.
inline constexpr std::array<std::string_view, 38> kConversionNames = {
    "Metres to Feet",
    "Centimetres to Inches",
    "Kilometres to Miles",
    "Kilometres to Nautical miles",
    "Miles to Nautical Miles",
    "Kilometres/hour to Miles/hour",
    "Kilometres/hour to Knots",
    "Miles/hour to Knots",
    "Metres/sec to Feet/sec",
    "Metres/sec to Knots",
    "Metres\xB2 to Feet\xB2",
    "Centimetres\xB2 to Inches\xB2",
    "Kilograms to pounds",
    "Kilograms/m\xB2 to Pounds/foot\xB2",
    "Kilograms/cm\xB2 to Pounds/inch\xB2",
    "Litres to Gallons",
    "Litres to Gallons (US)",
    "Gallons (US) to Gallons",
    "Celcius to Fahrenheit",
    "Feet to Metres",
    "Inches to Centimetres",
    "Miles to Kilometres",
    "Nautical Miles to Kilometres",
    "Nautical Miles to Miles",
    "Miles/hour to Kilometres/hour",
    "Knots to Kilometres/hour",
    "Knots to Miles/hour",
    "Feet/sec to Metres/sec",
    "Knots to Metres/sec",
    "Feet\xB2 to Metres\xB2",
    "Inches\xB2 to Centimetres\xB2",
    "Pounds to Kilograms",
    "Pounds/foot\xB2 to Kilograms/m\xB2",
    "Pounds/inch\xB2 to Kilograms/cm\xB2",
    "Gallons to Litres",
    "Gallons (US) to Litres",
    "Gallons to Gallons (US)",
    "Fahrenheit to Celcius",
};

// The number at the start of input (read as atof reads it in the "C" locale; 0 when there is none) converted
// by entry index, written with six decimals and then without trailing zeros and point: "3.28084" for "1"
// with index 0. An index without an entry leaves the number as it is. An empty input gives an empty text.
std::string ConvertValue(const std::string& input, int index);
