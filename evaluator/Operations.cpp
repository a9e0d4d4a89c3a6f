#include "evaluator/Operations.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

#include "evaluator/EvalResult.h"
#include "evaluator/OperatorTable.h"

namespace {

// Int arithmetic goes through the unsigned pattern, which wraps instead of overflowing.
int FromBits(uint32_t bits) { return static_cast<int>(bits); }
uint32_t Bits(int value) { return static_cast<uint32_t>(value); }

double Multiply(double a, double b) { return a * b; }
int Multiply(int a, int b) { return FromBits(Bits(a) * Bits(b)); }
double Add(double a, double b) { return a + b; }
int Add(int a, int b) { return FromBits(Bits(a) + Bits(b)); }
double Subtract(double a, double b) { return a - b; }
int Subtract(int a, int b) { return FromBits(Bits(a) - Bits(b)); }

int AsInteger(double value) { return ToInt32(value); }
int AsInteger(int value) { return value; }

bool HasIntegerQuotient(int a, int b) { return b != 0 && !(a == INT_MIN && b == -1); }

// Double division has a value even by zero: an infinity or NaN.
std::optional<double> Divide(double a, double b) { return a / b; }

std::optional<int> Divide(int a, int b) {
    if (!HasIntegerQuotient(a, b)) return std::nullopt;
    return a / b;
}

// "\" truncates the double quotient, so by zero it gives INT_MIN; over ints it is plain division.
std::optional<double> DivideToInteger(double a, double b) { return ToInt32(a / b); }
std::optional<int> DivideToInteger(int a, int b) { return Divide(a, b); }

std::optional<int> Remainder(int a, int b) {
    if (!HasIntegerQuotient(a, b)) return std::nullopt;
    return a % b;
}

int ShiftLeft(int a, int b) { return FromBits(Bits(a) << (Bits(b) & 31)); }

// Copies the sign bit into the vacated places without relying on how >> treats negative values.
int ShiftRight(int a, int b) {
    const uint32_t count = Bits(b) & 31;
    return a < 0 ? FromBits(~(~Bits(a) >> count)) : FromBits(Bits(a) >> count);
}

// The operators that work on 32-bit integers in both evaluations.
std::optional<int> ComputeOnIntegers(int index, int a, int b) {
    switch (index) {
        case OP_REMAINDER:
            return Remainder(a, b);
        case OP_SHIFT_LEFT:
            return ShiftLeft(a, b);
        case OP_SHIFT_RIGHT:
            return ShiftRight(a, b);
        case OP_BIT_XOR:
            return a ^ b;
        case OP_BIT_AND:
            return a & b;
        case OP_BIT_OR:
            return a | b;
        case OP_BIT_NOR:
            return ~(a | b);
        case OP_BIT_NAND:
            return ~(a & b);
        default:
            return std::nullopt;
    }
}

// Comparisons and logic answer 1 or 0. With NaN every comparison but "!=" is false, and NaN counts as
// non-zero, which is exactly what the built-in operators give.
template <typename T>
std::optional<T> Compute(int index, T a, T b) {
    switch (index) {
        case OP_MULTIPLY:
            return Multiply(a, b);
        case OP_DIVIDE:
            return Divide(a, b);
        case OP_INT_DIVIDE:
            return DivideToInteger(a, b);
        case OP_SUBTRACT:
            return Subtract(a, b);
        case OP_ADD:
            return Add(a, b);
        case OP_LOGICAL_AND:
            return a != 0 && b != 0;
        case OP_LOGICAL_OR:
            return a != 0 || b != 0;
        case OP_EQUAL:
            return a == b;
        case OP_NOT_EQUAL:
            return a != b;
        case OP_LESS:
            return a < b;
        case OP_GREATER:
            return a > b;
        case OP_GREATER_EQUAL:
            return a >= b;
        case OP_LESS_EQUAL:
            return a <= b;
        default:
            return ComputeOnIntegers(index, AsInteger(a), AsInteger(b));
    }
}

template <typename T>
int Store(std::optional<T> result, T* value) {
    if (!result) return EVAL_ERR_FAILED;
    *value = *result;
    return EVAL_OK;
}

}  // namespace

int ToInt32(double value) {
    // Checked before the cast: converting an out-of-range double or NaN to int is undefined.
    if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0) return INT_MIN;
    return static_cast<int>(std::trunc(value));
}

int ApplyOperator(int index, double a, double b, double* value) { return Store(Compute(index, a, b), value); }

int ApplyOperator(int index, int a, int b, int* value) { return Store(Compute(index, a, b), value); }
