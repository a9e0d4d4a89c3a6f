/*
 * Turns an evaluation's result code and value into the answer text: FormatFixed's three decimals,
 * with StripTrailingZeros then dropping zeros and a bare point.
 */
#include "answer/AnswerFormat.h"

#include "answer/FixedFormat.h"

namespace {

constexpr int kAnswerDecimals = 3;

}  // namespace

std::string StripTrailingZeros(std::string text) {
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string FormatAnswer(int resultCode, double value) {
    if (resultCode != 0) {
        return "0";
    }
    return StripTrailingZeros(FormatFixed(value, kAnswerDecimals));
}
