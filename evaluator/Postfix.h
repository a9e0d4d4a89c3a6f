#pragma once

#include <string>

// Turns an infix expression into postfix text: each token (an operand as written, the implied operand
// "0", or an operator's text) preceded by one blank, each operator after its two operands. An operator
// with no left operand gets the implied 0, so -5 means 0 - 5. Returns EVAL_OK, EVAL_ERR_SYNTAX
// (unbalanced brackets) or EVAL_ERR_TOKEN (unreadable text); on failure postfix keeps what was written.
// Whether operands and operators agree in number is left to the evaluation. infix is a copy of its own,
// so postfix may be the very string it was copied from.
int ConvertToPostfix(std::string infix, std::string* postfix);
