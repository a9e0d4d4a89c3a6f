#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

// An operator's identity is its index in g_operators.
enum OperatorIndex : int {
    OP_MULTIPLY = 1,
    OP_DIVIDE,
    OP_INT_DIVIDE,
    OP_REMAINDER,
    OP_SHIFT_LEFT,
    OP_SHIFT_RIGHT,
    OP_SUBTRACT,
    OP_ADD,
    OP_BIT_XOR,
    OP_BIT_AND,
    OP_BIT_OR,
    OP_BIT_NOR,
    OP_LOGICAL_AND,
    OP_LOGICAL_OR,
    OP_BIT_NAND,
    OP_EQUAL,
    OP_LESS,
    OP_GREATER,
    OP_GREATER_EQUAL,
    OP_NOT_EQUAL,
    OP_LESS_EQUAL,
    OP_LAST = OP_LESS_EQUAL
};

struct OperatorInfo {
    const char* text;
    int precedence;
};

// Every character that occurs in an operator text; no operand character is among them.
inline constexpr char g_operatorChars[] = "<>=*/%+-^&|\\!";

inline constexpr const char* g_operatorTexts[OP_LAST] = {
    "*",  "/",  "\\", "%",  "+",  "-",  "^", "&", "|",  "&&", "||",
    "!|", "!&", "==", "!=", "<<", ">>", "<", ">", ">=", "<=",
};

// Entry 0 is no operator. The levels are this calculator's own: "%" binds less tightly than "*" and "/",
// the shifts tighter than "+" and "-", and all comparisons share the lowest level.
inline constexpr OperatorInfo g_operators[OP_LAST + 1] = {
    {g_operatorChars, -1},     {g_operatorTexts[0], 19},  {g_operatorTexts[1], 19},
    {g_operatorTexts[2], 19},  {g_operatorTexts[3], 18},  {g_operatorTexts[15], 17},
    {g_operatorTexts[16], 17}, {g_operatorTexts[5], 16},  {g_operatorTexts[4], 16},
    {g_operatorTexts[6], 15},  {g_operatorTexts[7], 15},  {g_operatorTexts[8], 15},
    {g_operatorTexts[11], 15}, {g_operatorTexts[9], 14},  {g_operatorTexts[10], 14},
    {g_operatorTexts[12], 15}, {g_operatorTexts[13], 13}, {g_operatorTexts[17], 13},
    {g_operatorTexts[18], 13}, {g_operatorTexts[19], 13}, {g_operatorTexts[14], 13},
    {g_operatorTexts[20], 13},
};

// Both passes scan every character through these, so they are inline and table-driven.
namespace scanning {

using CharSet = std::array<bool, 256>;

inline constexpr CharSet kOperatorChars = [] {
    CharSet set{};
    for (const unsigned char c : std::string_view(g_operatorChars)) set[c] = true;
    return set;
}();

// ASCII only, so that neither the process locale nor bytes above 0x7F change the answer.
inline constexpr CharSet kOperandChars = [] {
    CharSet set{};
    for (int c = 0; c < 256; ++c) {
        set[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
    }
    return set;
}();

// An operator text of one or two characters packed into one number, so that matching a run against
// the table compares numbers instead of strings.
constexpr uint16_t PackText(std::string_view text) {
    uint16_t packed = 0;
    for (const unsigned char c : text) packed = static_cast<uint16_t>(packed << 8 | c);
    return packed;
}

inline constexpr std::array<std::string_view, OP_LAST + 1> kTexts = [] {
    std::array<std::string_view, OP_LAST + 1> texts{};
    for (int index = 0; index <= OP_LAST; ++index) texts[index] = g_operators[index].text;
    return texts;
}();

inline constexpr std::array<uint16_t, OP_LAST + 1> kPackedTexts = [] {
    std::array<uint16_t, OP_LAST + 1> packed{};
    for (int index = 1; index <= OP_LAST; ++index) packed[index] = PackText(kTexts[index]);
    return packed;
}();

// The index of each one-character operator by its character, -1 for the other characters.
inline constexpr std::array<int8_t, 256> kOneCharOperators = [] {
    std::array<int8_t, 256> indices{};
    indices.fill(-1);
    for (int index = 1; index <= OP_LAST; ++index) {
        if (kTexts[index].size() == 1)
            indices[static_cast<unsigned char>(kTexts[index][0])] = static_cast<int8_t>(index);
    }
    return indices;
}();

}  // namespace scanning

inline bool IsOperatorChar(char c) { return scanning::kOperatorChars[static_cast<unsigned char>(c)]; }
inline bool IsOperandChar(char c) { return scanning::kOperandChars[static_cast<unsigned char>(c)]; }

// White space as the "C" locale classifies it, whatever the process locale is.
inline bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The index (1 to OP_LAST) of the operator whose text is the whole run of operator characters at the
// start of text, or -1. A run is never shortened to find a match, so "*-" is no operator.
inline int FindOperator(std::string_view text) {
    if (text.empty() || !IsOperatorChar(text[0])) return -1;
    if (text.size() == 1 || !IsOperatorChar(text[1]))
        return scanning::kOneCharOperators[static_cast<unsigned char>(text[0])];
    // No operator text is longer than two characters, so a longer run is no operator.
    if (text.size() > 2 && IsOperatorChar(text[2])) return -1;
    const uint16_t packed = scanning::PackText(text.substr(0, 2));
    for (int index = 1; index <= OP_LAST; ++index) {
        if (scanning::kPackedTexts[index] == packed) return index;
    }
    return -1;
}

// The length of the run of ASCII letters, digits and points at the start of text: an operand, which
// may or may not turn out to be a number. A run longer than INT_MAX is measured as INT_MAX.
inline int GetTokenLength(std::string_view text) {
    const std::size_t limit = std::min<std::size_t>(text.size(), INT_MAX);
    std::size_t length = 0;
    while (length < limit && IsOperandChar(text[length])) ++length;
    return static_cast<int>(length);
}

// The text of an operator (1 to OP_LAST), with its length.
inline std::string_view OperatorText(int index) { return scanning::kTexts[index]; }
