/*
 * Tests the infix-to-postfix conversion with cases that give the infix text, the expected return
 * code and the expected postfix tokens. ExpectConversions runs each case and checks both results.
 * The cases cover operator precedence, operands copied without checking, the implied zero before
 * an operator that has no left operand, unbalanced brackets, and unreadable text. On an error, the
 * tokens written before it stay in the output.
 */
#include <gtest/gtest.h>

#include <string>

#include "evaluator/EvalResult.h"
#include "evaluator/Postfix.h"

namespace {

struct PostfixCase {
    std::string infix;
    int code;
    std::string tokens;  // the postfix tokens separated by single blanks; "" for an empty postfix text
};

void ExpectConversions(const std::vector<PostfixCase>& cases) {
    for (const PostfixCase& c : cases) {
        // Starting from a non-empty string shows that the output is replaced, not appended to.
        std::string postfix = "left over from before";
        EXPECT_EQ(ConvertToPostfix(c.infix, &postfix), c.code) << "infix: " << c.infix;
        // Each token is written after one blank, so "1 2 +" is expected as " 1 2 +", and no tokens
        // as an empty string.
        EXPECT_EQ(postfix, c.tokens.empty() ? "" : " " + c.tokens) << "infix: " << c.infix;
    }
}

TEST(ConvertToPostfix, OrdersOperatorsByTheirPrecedence) {
    ExpectConversions({
        {"1+2*3", EVAL_OK, "1 2 3 * +"},
        {"1 + 2 * 3", EVAL_OK, "1 2 3 * +"},
        {"1\t+\n2\v*\f3\r", EVAL_OK, "1 2 3 * +"},
        {"(1+2)*3", EVAL_OK, "1 2 + 3 *"},
        {"8/4/2", EVAL_OK, "8 4 / 2 /"},
        {"2-3-4", EVAL_OK, "2 3 - 4 -"},
        {"3*4-5/6", EVAL_OK, "3 4 * 5 6 / -"},
        {"3<<2", EVAL_OK, "3 2 <<"},
        {"1+2<<3", EVAL_OK, "1 2 3 << +"},
        {"1<<2+3", EVAL_OK, "1 2 << 3 +"},
        {"10%4*2", EVAL_OK, "10 4 2 * %"},
        {"1&&0", EVAL_OK, "1 0 &&"},
        {"1&&0||1", EVAL_OK, "1 0 && 1 ||"},
        {"1&&2!&3", EVAL_OK, "1 2 3 !& &&"},
        {"1==1<2", EVAL_OK, "1 1 == 2 <"},
        {"1!=2", EVAL_OK, "1 2 !="},
        {"7\\2", EVAL_OK, "7 2 \\"},
        {"12.5*(3-1)", EVAL_OK, "12.5 3 1 - *"},
    });
}

// Operands such as "1..2" or "abc" pass through as the scanner cuts them, and empty brackets add
// no token.
TEST(ConvertToPostfix, CopiesOperandsUncheckedAndLeavesTheirCountToTheEvaluation) {
    ExpectConversions({
        {"", EVAL_OK, ""},
        {"   ", EVAL_OK, ""},
        {"()", EVAL_OK, ""},
        {"( )", EVAL_OK, ""},
        {"(())", EVAL_OK, ""},
        {"1 2", EVAL_OK, "1 2"},
        {"2(3)", EVAL_OK, "2 3"},
        {"1..2", EVAL_OK, "1..2"},
        {".5", EVAL_OK, ".5"},
        {"1e5", EVAL_OK, "1e5"},
        {"abc", EVAL_OK, "abc"},
        {"5-", EVAL_OK, "5 -"},
    });
}

// The zero goes before the operator's right operand, so "-2*3" gives "0 2 3 * -", which is 0 minus
// the product 6.
TEST(ConvertToPostfix, GivesAnOperatorWithoutLeftOperandTheOperandZero) {
    ExpectConversions({
        {"-", EVAL_OK, "0 -"},
        {"-(2)", EVAL_OK, "0 2 -"},
        {"(-2)", EVAL_OK, "0 2 -"},
        {"()-2", EVAL_OK, "0 2 -"},
        {"-(-2)", EVAL_OK, "0 0 2 - -"},
        {"(+3)", EVAL_OK, "0 3 +"},
        {"-2*3", EVAL_OK, "0 2 3 * -"},
        {"2*(-3)", EVAL_OK, "2 0 3 - *"},
        {"3+(-2)*4", EVAL_OK, "3 0 2 - 4 * +"},
        // After a blank the implied operand keeps the binary precedence: 2 times 0, minus 3.
        {"2* -3", EVAL_OK, "2 0 * 3 -"},
        {"2- -3", EVAL_OK, "2 0 - 3 -"},
    });
}

// The operand before the bracket stays apart: "2(-3)" gives "2 0 3 -" with no operator joining 2
// to the bracket's value.
TEST(ConvertToPostfix, GivesAnOperatorRightAfterAnOpeningBracketTheOperandZero) {
    ExpectConversions({
        {"2(-3)", EVAL_OK, "2 0 3 -"},
        {"3(+4)", EVAL_OK, "3 0 4 +"},
        {"(2)(-3)", EVAL_OK, "2 0 3 -"},
        {"2( \t-3)", EVAL_OK, "2 0 3 -"},
        // A closing bracket in between stands between the two, so no operand is implied.
        {"2()-3", EVAL_OK, "2 3 -"},
        {"1+(2)-3", EVAL_OK, "1 2 + 3 -"},
    });
}

// An operator still pending at the error is dropped: "1-(2*3" writes "1 2 3 *" without its "-".
TEST(ConvertToPostfix, ReportsUnbalancedBracketsAndKeepsWhatWasWritten) {
    ExpectConversions({
        {"(", EVAL_ERR_SYNTAX, ""},
        {")", EVAL_ERR_SYNTAX, ""},
        {"((1)", EVAL_ERR_SYNTAX, "1"},
        {"1)", EVAL_ERR_SYNTAX, "1"},
        {"1)(2", EVAL_ERR_SYNTAX, "1"},
        {"(1+2", EVAL_ERR_SYNTAX, "1 2 +"},
        {"1+2)", EVAL_ERR_SYNTAX, "1 2 +"},
        {"1-(2*3", EVAL_ERR_SYNTAX, "1 2 3 *"},
        {"1-(2*(3", EVAL_ERR_SYNTAX, "1 2 3"},
    });
}

// A run that is no single operator ("*-", "="), or a character outside the token set, such as a
// comma, a byte above 127 or an embedded zero byte, ends the conversion with EVAL_ERR_TOKEN.
TEST(ConvertToPostfix, ReportsUnreadableTextAndKeepsWhatWasWritten) {
    ExpectConversions({
        {"2*-3", EVAL_ERR_TOKEN, "2"},
        {"2--3", EVAL_ERR_TOKEN, "2"},
        {"1<=-2", EVAL_ERR_TOKEN, "1"},
        {"1=2", EVAL_ERR_TOKEN, "1"},
        {"1+#", EVAL_ERR_TOKEN, "1"},
        {"!", EVAL_ERR_TOKEN, ""},
        {"1,5", EVAL_ERR_TOKEN, "1"},
        {"1+\xe9", EVAL_ERR_TOKEN, "1"},
        {std::string("1+\0"
                     "2",
                     4),
         EVAL_ERR_TOKEN, "1"},
    });
}

// The input and the output are the same string, and the result is still right, so writing the
// output must not disturb the reading of the input.
TEST(ConvertToPostfix, ReadsItsOwnCopyOfTheInfixText) {
    std::string text = "1+2";
    EXPECT_EQ(ConvertToPostfix(text, &text), EVAL_OK);
    EXPECT_EQ(text, " 1 2 +");
}

}  // namespace
