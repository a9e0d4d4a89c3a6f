#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/UnitConversions.h"
#include "tests/conversions/ExactConversions.h"

namespace {

class EveryEntry : public testing::TestWithParam<int> {};

TEST_P(EveryEntry, HasItsNameAndShowsTheExactConversionAtSeveralInputs) {
    const int index = GetParam();
    const auto position = static_cast<std::size_t>(index);
    EXPECT_EQ(kConversionNames[position], exact::kConversions[position].name);
    for (const std::string input : {"1", "1000", "0.5", "37", "2.25", "123456.789", "0.001"})
        EXPECT_EQ(ConvertValue(input, index), exact::ShownConversion(input, position))
            << "input " << input << ", " << kConversionNames[position];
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
