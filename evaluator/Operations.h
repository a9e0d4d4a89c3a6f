#pragma once

// A double as a 32-bit int: truncated toward zero; NaN, the infinities and values whose truncation lies
// outside the int range become INT_MIN.
int ToInt32(double value);

// Computes a <operator index> b into *value. Returns EVAL_OK, or EVAL_ERR_FAILED for an integer quotient
// or remainder that has no value (by zero, or INT_MIN by -1); *value is then untouched.
// The double operations never fail: division by zero gives an infinity or NaN.
int ApplyOperator(int index, double a, double b, double* value);
// The same over ints; "*", "+" and "-" wrap to 32 bits.
int ApplyOperator(int index, int a, int b, int* value);
