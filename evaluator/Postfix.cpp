#include "evaluator/Postfix.h"

#include <string_view>
#include <vector>

#include "evaluator/EvalResult.h"
#include "evaluator/OperatorTable.h"

namespace {

// Entry 0 of the operator table is no operator, so it stands for "(" on the operator stack. Its
// precedence, -1, is below every operator's, so no operator pops a "(" for binding tighter.
constexpr int kOpenBracket = 0;

// An operator stack entry carries its precedence so that comparing it needs no table look-up.
struct StackEntry {
    int index;
    int precedence;
};

// Room for the operators and brackets of any ordinary question, so that the stack does not grow step by
// step on every keystroke.
constexpr std::size_t kUsualStackDepth = 64;

// The most postfix text one character of infix can give: a one-character operator after an operator
// writes " 0" and later " *".
constexpr std::size_t kMostPostfixPerChar = 4;

class PostfixConverter {
public:
    // The postfix text is sized for the worst case once and written through a cursor, so that no
    // append has to check for room; the destructor cuts it to what was written, on every return.
    PostfixConverter(std::string* postfix, std::size_t infixLength) : postfix_(*postfix) {
        postfix_.clear();
        postfix_.resize(infixLength * kMostPostfixPerChar);
        end_ = postfix_.data();
        stack_.reserve(kUsualStackDepth);
    }
    ~PostfixConverter() { postfix_.resize(end_ - postfix_.data()); }
    PostfixConverter(const PostfixConverter&) = delete;
    PostfixConverter& operator=(const PostfixConverter&) = delete;

    // Reads the token at the start of rest and returns how many characters it took; 0 means the
    // conversion ends with *code.
    std::size_t ReadToken(std::string_view rest, int* code) {
        const char c = rest.front();
        if (IsWhiteSpace(c)) return 1;
        if (c == '(') return OpenBracket();
        if (c == ')') return CloseBracket(code);
        const int index = FindOperator(rest);
        if (index > 0) return ReadOperator(index);
        return ReadOperand(rest, code);
    }

    int Finish() {
        while (!stack_.empty()) {
            if (stack_.back().index == kOpenBracket) return EVAL_ERR_SYNTAX;
            PopToPostfix();
        }
        return EVAL_OK;
    }

private:
    std::size_t OpenBracket() {
        Push(kOpenBracket);
        afterOpenBracket_ = true;
        return 1;
    }

    std::size_t CloseBracket(int* code) {
        afterOpenBracket_ = false;
        while (!stack_.empty() && stack_.back().index != kOpenBracket) PopToPostfix();
        if (stack_.empty()) {
            *code = EVAL_ERR_SYNTAX;
            return 0;
        }
        stack_.pop_back();
        return 1;
    }

    std::size_t ReadOperator(int index) {
        // Besides the start of the text and a preceding operator, an operator right after "(" has no
        // left operand either: 2(-3) must not read as 2 minus 3.
        if (previousWasOperator_ || afterOpenBracket_) Append("0");
        const int precedence = g_operators[index].precedence;
        while (!stack_.empty() && stack_.back().precedence >= precedence) PopToPostfix();
        Push(index);
        previousWasOperator_ = true;
        afterOpenBracket_ = false;
        return OperatorText(index).size();
    }

    std::size_t ReadOperand(std::string_view rest, int* code) {
        const int length = GetTokenLength(rest);
        if (length == 0) {
            *code = EVAL_ERR_TOKEN;
            return 0;
        }
        Append(rest.substr(0, length));
        previousWasOperator_ = false;
        afterOpenBracket_ = false;
        return length;
    }

    void Push(int index) { stack_.push_back({index, g_operators[index].precedence}); }

    void PopToPostfix() {
        Append(OperatorText(stack_.back().index));
        stack_.pop_back();
    }

    // Tokens are mostly a few characters long, too short to be worth a call to memcpy.
    void Append(std::string_view token) {
        *end_++ = ' ';
        for (const char c : token) *end_++ = c;
    }

    std::string& postfix_;
    char* end_;                        // the end of what has been written
    std::vector<StackEntry> stack_;    // operators and "("; the top is the back
    bool previousWasOperator_ = true;  // the start of the text has no left operand either
    bool afterOpenBracket_ = false;
};

}  // namespace

int ConvertToPostfix(std::string infix, std::string* postfix) {
    PostfixConverter converter(postfix, infix.size());
    const std::string_view text(infix);
    int code = EVAL_OK;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t taken = converter.ReadToken(text.substr(position), &code);
        if (taken == 0) return code;
        position += taken;
    }
    return converter.Finish();
}
