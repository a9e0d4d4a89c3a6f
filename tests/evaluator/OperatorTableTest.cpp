/*
 * Checks the operator scanner and the token-length counter against tables of text and expected
 * result. FindOperator returns -1 when nothing matches, and GetTokenLength counts only the leading
 * run of token characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "evaluator/OperatorTable.h"

namespace {

struct ScanCase {
    std::string text;
    int expected;
};

// "*-3" and "<<=" give -1, not the shorter operator at their start: the whole run of operator
// characters must be one operator.
TEST(FindOperator, MatchesTheWholeRunOfOperatorCharactersOrNothing) {
    const ScanCase cases[] = {
        {"", -1},    {" +", -1},
        {"a", -1},   {"7", -1},
        {".", -1},   {"(", -1},
        {"*", 1},    {"*3", 1},
        {"*-3", -1}, {"-3", 7},
        {"+-2", -1}, {"--2", -1},
        {"<", 17},   {"<2", 17},
        {"<<", 5},   {"<=", 21},
        {"<<=", -1}, {">", 18},
        {">=", 19},  {">>", 6},
        {"=", -1},   {"==", 16},
        {"&", 10},   {"&&", 13},
        {"&&&", -1}, {"|", 11},
        {"||", 14},  {"!=", 20},
        {"!|", 12},  {"!&", 15},
        {"!", -1},   {"!!", -1},
        {"\\", 3},   {"%", 4},
        {"^", 9},    {"/", 2},
        {"+", 8},    {"<<<<<<<<<<<<<<<<", -1},
    };
    for (const ScanCase& c : cases) EXPECT_EQ(FindOperator(c.text), c.expected) << "text: " << c.text;
}

// The byte after the view is '=', so a scanner that read past the view's size would see "<<=" and
// fail.
TEST(FindOperator, StopsAtTheEndOfAViewThatIsPartOfALongerText) {
    const std::string text = "<<=";
    EXPECT_EQ(FindOperator(std::string_view(text).substr(0, 2)), OP_SHIFT_LEFT);
}

// Signs end the run, so "1e-5" counts 2, and bytes above 127 are never counted.
TEST(GetTokenLength, CountsLettersDigitsAndPointsOnly) {
    const ScanCase cases[] = {
        {"123+4", 3},
        {".5", 2},
        {"1..2", 4},
        {"abc1 ", 4},
        {"", 0},
        {"+1", 0},
        {"(", 0},
        {"\x80", 0},
        {"\xff"
         "1",
         0},
        {"1e-5", 2},
        {"Zz09.x", 6},
        {"1\xe9", 1},
    };
    for (const ScanCase& c : cases) EXPECT_EQ(GetTokenLength(c.text), c.expected) << "text: " << c.text;
}

}  // namespace
