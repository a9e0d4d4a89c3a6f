// Any text with any index: the result is empty exactly for an empty text, and otherwise a non-finite value's
// text or a number with at most six decimals and no trailing zeros; an index without an entry converts as
// every other such index does.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "dialogs/UnitConversions.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNumberText(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
    if (integerEnd == start) return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (i != point && !IsDigit(text[i])) return false;
    if (point == std::string::npos) return true;
    const std::size_t decimals = text.size() - point - 1;
    return decimals >= 1 && decimals <= 6 && text.back() != '0';
}

bool IsNonFiniteText(const std::string& text) {
    return text == "inf" || text == "-inf" || text == "nan" || text == "-nan(ind)";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t index = 0;
    if (size < sizeof index) return 0;
    std::memcpy(&index, data, sizeof index);
    const std::string input(reinterpret_cast<const char*>(data) + sizeof index, size - sizeof index);

    const std::string result = ConvertValue(input, index);
    Require(result.empty() == input.empty(), "empty exactly for an empty input");
    if (!input.empty()) Require(IsNumberText(result) || IsNonFiniteText(result), "a number's text");
    if (index < 0 || index >= 38) Require(result == ConvertValue(input, -1), "no entry converts as none");
    return 0;
}
