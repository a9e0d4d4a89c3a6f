#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "answer/FixedFormat.h"

namespace {

// glibc prints the exact digits; it differs from ours only in rounding exact halves to even.
std::string PrintfFixed(double value, int decimals) {
    std::vector<char> text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, value)) + 1);
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

TEST(FormatFixed, RoundsHalvesAwayFromZero) {
    const struct {
        double value;
        int decimals;
        std::string text;
    } cases[] = {
        {0.0078125, 6, "0.007813"},
        {-0.0078125, 6, "-0.007813"},
        {3.0 / 128, 6, "0.023438"},
        {211.99999523162842, 6, "211.999995"},
        {1e-7, 6, "0.000000"},
        {-1e-7, 6, "-0.000000"},
        {0.0000005, 6, "0.000000"},
        {-17.7777791, 6, "-17.777779"},
        {5, 6, "5.000000"},
        {0.0625, 3, "0.063"},
        {-0.0625, 3, "-0.063"},
        // The exact expansion is one digit longer than the decimals, and that digit is the half.
        {std::ldexp(1.0, 48) + 0.0625, 3, "281474976710656.063"},
        {-(std::ldexp(1.0, 48) + 0.0625), 3, "-281474976710656.063"},
        {std::ldexp(1.0, 45) + 0.0078125, 6, "35184372088832.007813"},
        // The carry ripples through every nine, past the point, into a new digit.
        {0.9999995, 6, "1.000000"},
        {99.999755859375, 3, "100.000"},
        {-999999.999755859375, 3, "-1000000.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    }
}

TEST(FormatFixed, WritesEveryIntegerDigit) {
    EXPECT_EQ(FormatFixed(std::ldexp(1.0, 70), 3), "1180591620717411303424.000");
    const std::string e308 = FormatFixed(1e308, 3);
    EXPECT_EQ(e308.size(), 309u + 4u);
    for (const double value : {1e308, -DBL_MAX, 123456789012345678.0, 4.9e-324, -DBL_MIN, 1e-5}) {
        for (const int decimals : {3, 6}) {
            EXPECT_EQ(FormatFixed(value, decimals), PrintfFixed(value, decimals)) << value;
        }
    }
}

// A locale with a decimal comma must not reach the answer: the text is read back by the evaluator.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "locale de_DE.UTF-8 missing (scripts/install-deps.sh makes it)";
        }
        ASSERT_EQ(PrintfFixed(2.5, 1), "2,5");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, StillWritesAPoint) {
    EXPECT_EQ(FormatFixed(2.5, 3), "2.500");
    EXPECT_EQ(FormatFixed(-0.0078125, 6), "-0.007813");
}

}  // namespace
