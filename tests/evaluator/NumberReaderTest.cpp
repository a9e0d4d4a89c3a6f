#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <random>
#include <string>

#include "evaluator/NumberReader.h"

namespace {

// The short-decimal shortcut must give strtod's correctly rounded value to the last bit, for every
// digit count and every place of the point, including those next to the limit of the shortcut.
TEST(ReadNumber, GivesStrtodsValueForDecimalsOfEveryShape) {
    std::setlocale(LC_ALL, "C");
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digit('0', '9');
    for (int digitCount = 1; digitCount <= 18; ++digitCount) {
        for (int pointAt = 0; pointAt <= digitCount; ++pointAt) {
            for (int sample = 0; sample < 400; ++sample) {
                std::string token;
                for (int i = 0; i < digitCount; ++i) token += static_cast<char>(digit(random));
                if (pointAt < digitCount || sample % 2 == 0) token.insert(pointAt, ".");
                double value = -1;
                ASSERT_TRUE(ReadNumber(token, &value)) << token;
                ASSERT_EQ(value, std::strtod(token.c_str(), nullptr)) << token;
            }
        }
    }
}

TEST(ReadNumber, RefusesWhatIsNotOneWholeNumber) {
    for (const char* token : {"", ".", "..", "1.2.3", "1e", "1e+", "0x", "abc", "infinit", "12a"}) {
        double value = -1;
        EXPECT_FALSE(ReadNumber(token, &value)) << token;
        EXPECT_EQ(value, -1) << token;
    }
}

}  // namespace
