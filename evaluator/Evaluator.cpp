#include "evaluator/Evaluator.h"

#include <string_view>
#include <vector>

#include "evaluator/NumberReader.h"
#include "evaluator/Operations.h"
#include "evaluator/OperatorTable.h"
#include "evaluator/Postfix.h"

namespace {

// Room for the values of any ordinary question from the start, so that short questions, evaluated
// on every keystroke, do not pay for the stack growing step by step.
constexpr std::size_t kUsualStackDepth = 64;

bool ReadValue(std::string_view token, double* value) { return ReadNumber(token, value); }

bool ReadValue(std::string_view token, int* value) {
    double number = 0;
    if (!ReadNumber(token, &number)) return false;
    *value = ToInt32(number);
    return true;
}

// Replaces the two topmost values with the operator's result. The depth is checked before anything
// is taken off the stack.
template <typename T>
int ApplyToStack(int index, std::vector<T>* stack) {
    if (stack->size() < 2) return EVAL_ERR_SYNTAX;
    const T right = stack->back();
    stack->pop_back();
    return ApplyOperator(index, stack->back(), right, &stack->back());
}

// Pushes the number at the start of rest and returns its length, or 0 when it is no number.
template <typename T>
std::size_t PushNumber(std::string_view rest, std::vector<T>* stack) {
    const int length = GetTokenLength(rest);
    T value{};
    if (length == 0 || !ReadValue(rest.substr(0, length), &value)) return 0;
    stack->push_back(value);
    return length;
}

// Takes the token at the start of rest into the stack and returns its length; 0 means the evaluation
// ends with *code.
template <typename T>
std::size_t TakeToken(std::string_view rest, std::vector<T>* stack, int* code) {
    if (IsWhiteSpace(rest.front())) return 1;
    const int index = FindOperator(rest);
    if (index < 0) {
        const std::size_t length = PushNumber(rest, stack);
        if (length == 0) *code = EVAL_ERR_TOKEN;
        return length;
    }
    *code = ApplyToStack(index, stack);
    return *code == EVAL_OK ? OperatorText(index).size() : 0;
}

}  // namespace

template <typename T>
int EvaluatePostfix(const std::string& postfix, T* result) {
    const std::string_view text(postfix);
    std::vector<T> stack;
    stack.reserve(kUsualStackDepth);
    int code = EVAL_OK;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t taken = TakeToken(text.substr(position), &stack, &code);
        if (taken == 0) return code;
        position += taken;
    }
    if (stack.empty()) return EVAL_ERR_FAILED;
    *result = stack.back();
    return stack.size() == 1 ? EVAL_OK : EVAL_ERR_FAILED;
}

template <typename T>
int EvaluateAs(const std::string& expression, T* result) {
    try {
        std::string postfix;
        const int code = ConvertToPostfix(expression, &postfix);
        if (code != EVAL_OK) return code;
        return EvaluatePostfix(postfix, result);
    } catch (...) {
        // Only allocation can throw, and the result is written after the last allocation.
        return EVAL_ERR_FAILED;
    }
}

template int EvaluatePostfix<double>(const std::string&, double*);
template int EvaluatePostfix<int>(const std::string&, int*);
template int EvaluateAs<double>(const std::string&, double*);
template int EvaluateAs<int>(const std::string&, int*);

int Evaluate(const std::string& expression, double* result) { return EvaluateAs(expression, result); }

int EvaluateInt(const std::string& expression, int* result) { return EvaluateAs(expression, result); }
