#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "evaluator/Evaluator.h"

namespace {

constexpr char kCommaLocale[] = "de_DE.UTF-8";

// Sets a locale whose decimal point is a comma. Where the system has none installed, one is compiled
// into a private folder (no root needed) and found through LOCPATH; once set, its files may go.
bool SetCommaDecimalLocale() {
    if (std::setlocale(LC_ALL, kCommaLocale) != nullptr) return true;
    std::string folder = std::filesystem::temp_directory_path() / "numivox-locale-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) return false;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + folder + "/" + kCommaLocale + "' >/dev/null 2>&1";
    std::system(command.c_str());  // warnings give a non-zero status; whether setlocale works is what counts
    setenv("LOCPATH", folder.c_str(), 1);
    const bool set = std::setlocale(LC_ALL, kCommaLocale) != nullptr;
    std::filesystem::remove_all(folder);
    return set;
}

class CommaDecimalLocale : public testing::Test {
protected:
    void SetUp() override {
        if (!SetCommaDecimalLocale())
            GTEST_SKIP() << "no comma-decimal locale: " << kCommaLocale << " cannot be set";
        // Only meaningful if the process's own number reading really stops at the point.
        if (std::strtod("1.5", nullptr) != 1)
            GTEST_SKIP() << kCommaLocale << " does not use a decimal comma here";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaDecimalLocale, ReadsNumbersWithADecimalPoint) {
    const struct {
        std::string expression;
        double result;
    } cases[] = {
        {"1.5*2", 3},
        {"0x1.8p1", 3},
        {"2.5e999", std::numeric_limits<double>::infinity()},
        {"1.0000000000000000000000000000001", 1},
    };
    for (const auto& c : cases) {
        double result = 0;
        EXPECT_EQ(Evaluate(c.expression, &result), EVAL_OK) << c.expression;
        EXPECT_EQ(result, c.result) << c.expression;
    }
}

TEST_F(CommaDecimalLocale, DoesNotTakeTheCommaForAPoint) {
    double result = 0;
    EXPECT_EQ(Evaluate("1,5", &result), EVAL_ERR_TOKEN);
}

}  // namespace
