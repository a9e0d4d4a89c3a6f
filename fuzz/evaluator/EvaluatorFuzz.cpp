// Feeds any bytes to the evaluator's entry points and checks what they promise about the result.
#include <bit>
#include <cstdint>
#include <cstddef>
#include <string>

#include "evaluator/Evaluator.h"
#include "evaluator/Postfix.h"
#include "fuzz/FuzzCheck.h"

namespace {

// How an operand stack would fare on well-formed postfix text, counted without the evaluator's own code.
struct StackDepth {
    // Set when an operator finds fewer than two values.
    bool shortOfValues = false;
    // Values on the stack after the last token.
    std::size_t left = 0;
};

bool IsOperandStart(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.';
}

// Each token follows one blank. One that starts like an operand pushes; any other takes two values
// and gives one. " 3 4 +" goes 1, 2, then 1, while " +" stops as short. A trailing blank reads the
// string's terminating zero and counts as an operator.
StackDepth CountValues(const std::string& postfix) {
    StackDepth depth;
    for (std::size_t i = 0; i < postfix.size(); ++i) {
        if (postfix[i] != ' ') continue;
        if (IsOperandStart(postfix[i + 1])) {
            ++depth.left;
        } else if (depth.left < 2) {
            depth.shortOfValues = true;
            return depth;
        } else {
            --depth.left;
        }
    }
    return depth;
}

void CheckPostfixFormat(const std::string& postfix) {
    Require(postfix.empty() || (postfix.front() == ' ' && postfix.back() != ' '),
            "postfix starts with one blank");
    Require(postfix.find("  ") == std::string::npos, "one blank between tokens");
    Require(postfix.find_first_of("()\t\n\v\f\r") == std::string::npos, "no brackets or other white space");
    Require(postfix.empty() || IsOperandStart(postfix[1]), "postfix begins with an operand");
}

// Two callers' values, so that a result that happens to equal one of them is still seen as written.
template <typename T>
struct Sentinels;
template <>
struct Sentinels<double> {
    static double First() { return std::bit_cast<double>(uint64_t{0x7ff4'dead'beef'0001}); }
    static double Second() { return std::bit_cast<double>(uint64_t{0xfff4'dead'beef'0002}); }
    // Compares bit patterns, so NaN results and signed zeros are told apart as written.
    static bool Same(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
};
template <>
struct Sentinels<int> {
    static int First() { return 0x5ead'0001; }
    static int Second() { return -0x5ead'0002; }
    static bool Same(int a, int b) { return a == b; }
};

// Runs evaluate twice from two different callers' values; returns the code and whether it wrote.
template <typename T, typename Evaluate>
int RunFromBothSentinels(Evaluate evaluate, const std::string& text, bool* wrote, T* value) {
    using S = Sentinels<T>;
    T first = S::First();
    T second = S::Second();
    const int code = evaluate(text, &first);
    Require(evaluate(text, &second) == code, "the same text gives the same code");
    *wrote = !S::Same(first, S::First()) || !S::Same(second, S::Second());
    // A result counts as written when either starting value changed, so a result equal to one
    // sentinel still counts. A written result must then be the same from both.
    Require(!*wrote || S::Same(first, second), "a written result does not depend on the caller's value");
    *value = first;
    return code;
}

template <typename T>
void CheckEvaluation(const std::string& expression, int conversion, const std::string& postfix) {
    bool wrote = false;
    T value{};
    const int code = RunFromBothSentinels<T>(&EvaluateAs<T>, expression, &wrote, &value);
    // When conversion to postfix fails, the entry must return that same code and write nothing.
    if (conversion != EVAL_OK) {
        Require(code == conversion && !wrote, "a failed conversion ends the call, result untouched");
        return;
    }
    // A success must leave exactly one value. A write without success is allowed only as
    // EVAL_ERR_FAILED, with more than one value left.
    const StackDepth depth = CountValues(postfix);
    if (code == EVAL_OK)
        Require(wrote && !depth.shortOfValues && depth.left == 1, "success leaves one value");
    if (code != EVAL_OK && wrote) {
        Require(code == EVAL_ERR_FAILED && !depth.shortOfValues && depth.left > 1,
                "written only when left over");
    }
    // The postfix text from ConvertToPostfix, evaluated directly, must give the same code, the
    // same writing and the same bits.
    bool postfixWrote = false;
    T postfixValue{};
    const int postfixCode =
        RunFromBothSentinels<T>(&EvaluatePostfix<T>, postfix, &postfixWrote, &postfixValue);
    Require(postfixCode == code && postfixWrote == wrote, "the entry evaluates the postfix text");
    Require(!wrote || Sentinels<T>::Same(postfixValue, value), "the entry evaluates the postfix text");
}

// Raw bytes as postfix text: whatever the stack depth, no value may be taken from an empty stack.
template <typename T>
void CheckRawPostfix(const std::string& text) {
    bool wrote = false;
    T value{};
    // Raw bytes may be any postfix text, and only these four codes may come back. A write is
    // allowed on success and, optionally, on EVAL_ERR_FAILED.
    const int code = RunFromBothSentinels<T>(&EvaluatePostfix<T>, text, &wrote, &value);
    Require(code == EVAL_OK || code == EVAL_ERR_SYNTAX || code == EVAL_ERR_TOKEN || code == EVAL_ERR_FAILED,
            "codes");
    Require(wrote == (code == EVAL_OK) || code == EVAL_ERR_FAILED,
            "written only with success or left over values");
}

// Evaluates two million brackets around 7 and must get 7. It runs once, from LLVMFuzzerInitialize,
// not for each input.
void CheckDeepBrackets() {
    constexpr std::size_t depth = 1'000'000;
    double result = 0;
    const int code = Evaluate(std::string(depth, '(') + "7" + std::string(depth, ')'), &result);
    Require(code == EVAL_OK && result == 7, "a million nested brackets");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CheckDeepBrackets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Preset to non-empty text; after a failed conversion it is passed on, but CheckEvaluation
    // returns before reading it.
    std::string postfix = "stale";
    const int conversion = ConvertToPostfix(text, &postfix);
    Require(conversion == EVAL_OK || conversion == EVAL_ERR_SYNTAX || conversion == EVAL_ERR_TOKEN, "codes");
    if (conversion == EVAL_OK) CheckPostfixFormat(postfix);
    CheckEvaluation<double>(text, conversion, postfix);
    CheckEvaluation<int>(text, conversion, postfix);
    // The input also goes straight to the postfix evaluator, as text that never passed
    // ConvertToPostfix.
    CheckRawPostfix<double>(text);
    CheckRawPostfix<int>(text);
    return 0;
}
