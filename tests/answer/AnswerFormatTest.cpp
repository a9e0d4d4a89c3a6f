#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "answer/AnswerFormat.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The NaN that arithmetic gives for 0/0 (sign bit set, quiet, no payload), and the same with the sign
// clear; built from bits, since a compiler may fold 0.0 / 0.0 to either.
const double kNegativeNaN = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
const double kPositiveNaN = std::bit_cast<double>(std::uint64_t{0x7FF8000000000000});

struct AnswerCase {
    double value;
    std::string answer;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.value; }

class FormatAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(FormatAnswerTest, WritesThreeDecimalsWithoutTrailingZeros) {
    EXPECT_EQ(FormatAnswer(0, GetParam().value), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatAnswerTest,
    testing::Values(AnswerCase{2.5, "2.5"}, AnswerCase{10, "10"}, AnswerCase{100, "100"}, AnswerCase{0, "0"},
                    AnswerCase{0.0004, "0"}, AnswerCase{1.0 / 3, "0.333"}, AnswerCase{2.0 / 3, "0.667"},
                    AnswerCase{-2.0 / 3, "-0.667"}, AnswerCase{-1.25, "-1.25"}, AnswerCase{-5, "-5"},
                    AnswerCase{0.1 + 0.2, "0.3"}, AnswerCase{-0.0004, "-0"}, AnswerCase{-0.0, "-0"},
                    AnswerCase{1e20, "100000000000000000000"},
                    AnswerCase{99999999999999999999.0, "100000000000000000000"}, AnswerCase{kInfinity, "inf"},
                    AnswerCase{-kInfinity, "-inf"}, AnswerCase{kNegativeNaN, "-nan(ind)"},
                    AnswerCase{kPositiveNaN, "nan"}));

// Halves go away from zero, judged on the exact binary value: 1/16 and its odd multiples are the only
// exact halves at three decimals; 2.0005 is stored a little above its text and 1.0005 a little below.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatAnswerTest,
                         testing::Values(AnswerCase{1.0 / 16, "0.063"}, AnswerCase{-1.0 / 16, "-0.063"},
                                         AnswerCase{5.0 / 16, "0.313"}, AnswerCase{9.0 / 16, "0.563"},
                                         AnswerCase{-13.0 / 16, "-0.813"}, AnswerCase{1025.0 / 16, "64.063"},
                                         AnswerCase{2.0005, "2.001"}, AnswerCase{1.0005, "1"},
                                         AnswerCase{0.0005, "0.001"}, AnswerCase{99.9995, "99.999"},
                                         AnswerCase{999.9995, "1000"}, AnswerCase{-0.9995, "-1"},
                                         AnswerCase{9.9996, "10"}));

TEST(FormatAnswerFailure, EveryFailureCodeGivesZero) {
    for (const int code : {1, 2, 3, 4, -1}) {
        for (const double value : {0.0, 6.0, -2.5, kInfinity, kNegativeNaN}) {
            EXPECT_EQ(FormatAnswer(code, value), "0") << code << ' ' << value;
        }
    }
}

TEST(StripTrailingZeros, RemovesZerosThenOnePoint) {
    const struct {
        std::string text;
        std::string stripped;
    } cases[] = {{"2.500", "2.5"},
                 {"10.000", "10"},
                 {"0.000", "0"},
                 {"-0.000", "-0"},
                 {"0.063", "0.063"},
                 {"1..00", "1."},
                 {"inf", "inf"},
                 {"-nan(ind)", "-nan(ind)"},
                 {"100", "1"},
                 {"000", ""},
                 {"3280.999899", "3280.999899"},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(StripTrailingZeros(c.text), c.stripped) << c.text;
    }
}

}  // namespace
