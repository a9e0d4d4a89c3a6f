/*
 * Tests Evaluate, which computes in doubles, EvaluateInt, which computes in 32-bit integers, and
 * EvaluatePostfix<double>, using tables of an expression, a return code and the value expected in
 * the result. Before every case the result is set to a known value, so a case can tell whether the
 * evaluator wrote to it. The tables cover arithmetic, integer and bitwise operators on truncated
 * operands, comparisons that yield 1 or 0, the error codes, and the value that remains when more
 * than one is left. Three tests build expressions a million levels deep or a million operands
 * long.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "evaluator/Evaluator.h"

namespace {

// What the caller put into the result; a case that expects it says the result stays untouched.
constexpr double kUntouched = 42.5;
// Plays the same part for EvaluateInt that kUntouched plays for Evaluate.
constexpr int kUntouchedInt = 4242;
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

template <typename T>
struct EvalCase {
    std::string expression;
    int code;
    T result;
};

// NaN equals nothing, but an expected NaN is met by any NaN.
template <typename T>
bool SameValue(T expected, T actual) {
    // if constexpr keeps std::isnan out of the int instantiation, where the plain comparison below
    // is enough.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(expected)) return std::isnan(actual);
    }
    return expected == actual;
}

// Takes a function pointer so that Evaluate, EvaluateInt and EvaluatePostfix<double> all run
// through one loop.
template <typename T>
void ExpectResults(int (*evaluate)(const std::string&, T*), T untouched,
                   const std::vector<EvalCase<T>>& cases) {
    for (const EvalCase<T>& c : cases) {
        // Reset on every case, so a value left by an earlier case cannot pass for an untouched
        // result.
        T result = untouched;
        EXPECT_EQ(evaluate(c.expression, &result), c.code) << "expression: " << c.expression;
        EXPECT_PRED2(SameValue<T>, c.result, result) << "expression: " << c.expression;
    }
}

void ExpectDoubles(const std::vector<EvalCase<double>>& cases) {
    ExpectResults(&Evaluate, kUntouched, cases);
}
void ExpectInts(const std::vector<EvalCase<int>>& cases) {
    ExpectResults(&EvaluateInt, kUntouchedInt, cases);
}

// Division by zero is not an error here: it gives infinity or NaN as double arithmetic does, and
// "1e999" overflows to infinity.
TEST(Evaluate, ComputesArithmeticInDoubles) {
    ExpectDoubles({
        {"12.5*(3-1)", EVAL_OK, 25},
        {"7/2", EVAL_OK, 3.5},
        {"2+3*4", EVAL_OK, 14},
        {"-2*3", EVAL_OK, -6},
        {"-(-2)", EVAL_OK, 2},
        {"0.1+0.2", EVAL_OK, 0.1 + 0.2},
        {"1/0", EVAL_OK, kInf},
        {"0-1/0", EVAL_OK, -kInf},
        {"0/0", EVAL_OK, kNaN},
        {"1e3", EVAL_OK, 1000},
        {"0x10", EVAL_OK, 16},
        {"0x1.8p1", EVAL_OK, 3},
        {"1e999", EVAL_OK, kInf},
        {"inf", EVAL_OK, kInf},
        {"INFinity", EVAL_OK, kInf},
        {"NaN", EVAL_OK, kNaN},
        // After a blank the implied operand keeps the binary precedence: 2 times 0, minus 3.
        {"2* -3", EVAL_OK, -3},
        {"2- -3", EVAL_OK, -1},
    });
}

// Operands become ints before these operators: 7.9%2 is 7%2 = 1. ^ is exclusive or (2^3 = 1), and
// !& and !| are negated and and or: 5!&3 = ~1 = -2 and 5!|3 = ~7 = -8. NaN and 1e10 come out as
// INT_MIN, so 1e10%3 = -2 and 1e10>>31 = -1. Shift counts keep their low five bits: 32 gives 0, 33
// gives 1, and -1 gives 31.
TEST(Evaluate, TakesIntegerOperatorsOnTruncatedOperands) {
    ExpectDoubles({
        {"7\\2", EVAL_OK, 3},        {"-7\\2", EVAL_OK, -3},
        {"1\\0", EVAL_OK, INT_MIN},  {"7%2", EVAL_OK, 1},
        {"7.9%2", EVAL_OK, 1},       {"(0-7)%2", EVAL_OK, -1},
        {"10%4*2", EVAL_OK, 2},      {"7-2%3", EVAL_OK, 5},
        {"1e10%3", EVAL_OK, -2},     {"2^3", EVAL_OK, 1},
        {"5&3", EVAL_OK, 1},         {"5|3", EVAL_OK, 7},
        {"5!&3", EVAL_OK, -2},       {"5!|3", EVAL_OK, -8},
        {"nan^0", EVAL_OK, INT_MIN}, {"1<<3", EVAL_OK, 8},
        {"1<<31", EVAL_OK, INT_MIN}, {"1<<32", EVAL_OK, 1},
        {"1<<33", EVAL_OK, 2},       {"1<<(0-1)", EVAL_OK, INT_MIN},
        {"(0-8)>>1", EVAL_OK, -4},   {"(0-1)>>31", EVAL_OK, -1},
        {"1e10>>31", EVAL_OK, -1},   {"1073741824>>30", EVAL_OK, 1},
    });
}

TEST(Evaluate, AnswersComparisonsAndLogicWithOneOrZero) {
    ExpectDoubles({
        {"1<2", EVAL_OK, 1},
        {"3<=3", EVAL_OK, 1},
        {"2>=3", EVAL_OK, 0},
        {"3==3", EVAL_OK, 1},
        {"3>2", EVAL_OK, 1},
        {"1!=2", EVAL_OK, 1},
        {"1&&0", EVAL_OK, 0},
        {"0||2", EVAL_OK, 1},
        {"nan==nan", EVAL_OK, 0},
        {"nan!=nan", EVAL_OK, 1},
        {"nan<1", EVAL_OK, 0},
        {"nan>=1", EVAL_OK, 0},
        {"nan&&0", EVAL_OK, 0},
        {"nan&&1", EVAL_OK, 1},
        {"0||nan", EVAL_OK, 1},
    });
}

// 7%0.5 fails because 0.5 truncates to 0, and INT_MIN%-1 fails like %0. An empty input or empty
// brackets give EVAL_ERR_FAILED, not a syntax error. "2*-3" is rejected as a token error, while
// "2* -3" with a blank is valid.
TEST(Evaluate, LeavesTheResultUntouchedOnEveryFailureButLeftOverValues) {
    ExpectDoubles({
        {"7%0", EVAL_ERR_FAILED, kUntouched},
        {"7%0.5", EVAL_ERR_FAILED, kUntouched},
        {"(0-2147483648)%(0-1)", EVAL_ERR_FAILED, kUntouched},
        {"", EVAL_ERR_FAILED, kUntouched},
        {"()", EVAL_ERR_FAILED, kUntouched},
        {"( )", EVAL_ERR_FAILED, kUntouched},
        {"1+", EVAL_ERR_SYNTAX, kUntouched},
        {"5-", EVAL_ERR_SYNTAX, kUntouched},
        {"+", EVAL_ERR_SYNTAX, kUntouched},
        {"-", EVAL_ERR_SYNTAX, kUntouched},
        {"(1", EVAL_ERR_SYNTAX, kUntouched},
        {"1)", EVAL_ERR_SYNTAX, kUntouched},
        {".", EVAL_ERR_TOKEN, kUntouched},
        {"1.2.3", EVAL_ERR_TOKEN, kUntouched},
        {"abc", EVAL_ERR_TOKEN, kUntouched},
        {"1e", EVAL_ERR_TOKEN, kUntouched},
        {"1e+3", EVAL_ERR_TOKEN, kUntouched},
        {"0x", EVAL_ERR_TOKEN, kUntouched},
        {"infinit", EVAL_ERR_TOKEN, kUntouched},
        {"2*-3", EVAL_ERR_TOKEN, kUntouched},
        {"1+#", EVAL_ERR_TOKEN, kUntouched},
        {"1 2 3 abc", EVAL_ERR_TOKEN, kUntouched},
        // More than one value left: the topmost one is written.
        {"2 3", EVAL_ERR_FAILED, 3},
        {"2(3)", EVAL_ERR_FAILED, 3},
    });
}

// Each of these leaves two values, and the bracket's value is the one written; with an operator
// between them, the same brackets work.
TEST(Evaluate, FailsForAnOperatorRightAfterABracketThatFollowsAnOperand) {
    ExpectDoubles({
        {"2(-3)", EVAL_ERR_FAILED, -3},
        {"3(+4)", EVAL_ERR_FAILED, 4},
        {"(2)(-3)", EVAL_ERR_FAILED, -3},
        {"2*(-3)", EVAL_OK, -6},
        {"(-2)*3", EVAL_OK, -6},
    });
}

// Results wrap at 32 bits: 65536*65536 = 2^32 becomes 0, and INT_MAX+1 becomes INT_MIN. Division
// truncates toward zero (-7/2 = -3). Dividing by zero and INT_MIN/-1 fail here, though in Evaluate
// they do not.
TEST(EvaluateInt, ComputesInThirtyTwoBitIntegersThatWrap) {
    ExpectInts({
        {"7/2", EVAL_OK, 3},
        {"7\\2", EVAL_OK, 3},
        {"-7/2", EVAL_OK, -3},
        {"7.9", EVAL_OK, 7},
        {"0.9-1.9", EVAL_OK, -1},
        {"1e10", EVAL_OK, INT_MIN},
        {"nan", EVAL_OK, INT_MIN},
        {"65536*65536", EVAL_OK, 0},
        {"2147483647+1", EVAL_OK, INT_MIN},
        {"0-2147483647-2", EVAL_OK, INT_MAX},
        {"(0-8)>>1", EVAL_OK, -4},
        {"1<<31", EVAL_OK, INT_MIN},
        {"3<=3", EVAL_OK, 1},
        {"7/0", EVAL_ERR_FAILED, kUntouchedInt},
        {"7\\0", EVAL_ERR_FAILED, kUntouchedInt},
        {"7%0", EVAL_ERR_FAILED, kUntouchedInt},
        {"(0-2147483647-1)/(0-1)", EVAL_ERR_FAILED, kUntouchedInt},
        {"(0-2147483647-1)%(0-1)", EVAL_ERR_FAILED, kUntouchedInt},
        {"1+", EVAL_ERR_SYNTAX, kUntouchedInt},
        {"2 3", EVAL_ERR_FAILED, 3},
    });
}

// Tokens are separated by blanks, tabs or newlines. An operator with too few values is a syntax
// error, no values at all is EVAL_ERR_FAILED, and a bracket is not a postfix token.
TEST(EvaluatePostfix, ChecksTheStackBeforeTakingValues) {
    ExpectResults(&EvaluatePostfix<double>, kUntouched,
                  {
                      {" +", EVAL_ERR_SYNTAX, kUntouched},
                      {" 1 +", EVAL_ERR_SYNTAX, kUntouched},
                      {" 1 2 + *", EVAL_ERR_SYNTAX, kUntouched},
                      {"", EVAL_ERR_FAILED, kUntouched},
                      {"   ", EVAL_ERR_FAILED, kUntouched},
                      {" 1 (", EVAL_ERR_TOKEN, kUntouched},
                      {" 7 2 /", EVAL_OK, 3.5},
                      {"7\t2\n-", EVAL_OK, 5},
                      {" 1 2", EVAL_ERR_FAILED, 2},
                  });
}

// Neither pass may recurse or copy the rest of the text per token, so very deep and very long
// questions must work.
TEST(Evaluate, HandlesAMillionNestedBrackets) {
    constexpr std::size_t depth = 1'000'000;
    double result = kUntouched;
    // The text is two million brackets around one number.
    EXPECT_EQ(Evaluate(std::string(depth, '(') + "1.5" + std::string(depth, ')'), &result), EVAL_OK);
    EXPECT_EQ(result, 1.5);
}

TEST(Evaluate, HandlesAMillionNestedNegations) {
    constexpr std::size_t depth = 1'000'000;
    std::string expression;
    // Each negation opens its own bracket, so nesting and unary minus are both a million deep.
    for (std::size_t i = 0; i < depth; ++i) expression += "-(";
    expression += "2" + std::string(depth, ')');
    double result = kUntouched;
    EXPECT_EQ(Evaluate(expression, &result), EVAL_OK);
    EXPECT_EQ(result, 2);  // an even number of negations
}

TEST(Evaluate, HandlesAMillionOperands) {
    std::string expression = "0";
    // A million and one operands joined by a million additions, all at one level.
    for (int i = 0; i < 1'000'000; ++i) expression += "+1";
    double result = kUntouched;
    EXPECT_EQ(Evaluate(expression, &result), EVAL_OK);
    EXPECT_EQ(result, 1'000'000);
}

}  // namespace
