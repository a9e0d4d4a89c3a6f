#pragma once

#include <string>

#include "evaluator/EvalResult.h"

// Evaluates postfix text as ConvertToPostfix writes it, with an operand stack. Writes *result only with
// EVAL_OK, and with EVAL_ERR_FAILED when more than one value is left (the topmost one). Returns
// EVAL_ERR_SYNTAX for an operator short of two values, EVAL_ERR_TOKEN for a token that is no number,
// EVAL_ERR_FAILED for no value at the end or an integer quotient or remainder that has no value.
template <typename T>
int EvaluatePostfix(const std::string& postfix, T* result);

// Converts the expression and evaluates it; any exception ends with EVAL_ERR_FAILED, result untouched.
template <typename T>
int EvaluateAs(const std::string& expression, T* result);

extern template int EvaluatePostfix<double>(const std::string&, double*);
extern template int EvaluatePostfix<int>(const std::string&, int*);
extern template int EvaluateAs<double>(const std::string&, double*);
extern template int EvaluateAs<int>(const std::string&, int*);

// Computes in doubles.
int Evaluate(const std::string& expression, double* result);
// Computes in 32-bit ints that wrap; every number is first truncated by the double-to-int rule.
int EvaluateInt(const std::string& expression, int* result);
