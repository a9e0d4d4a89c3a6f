/*
 * Reads and writes alarm time texts. Both readers pass each piece to one atoi-like parser that
 * clamps at the int range. One reader cuts each field from its fixed column, and the other walks
 * the text from colon to colon. The writer pads each field with zeros to its width.
 */
#include "utilities/TimeText.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct FieldPlace {
    std::size_t position;
    std::size_t length;
};
// These are columns of the 19-character text; the year starts at 15, just after "hh:mm:ss:dd:mm:".
constexpr FieldPlace kHour{0, 2}, kMinute{3, 2}, kSecond{6, 2}, kDay{9, 2}, kMonth{12, 2}, kYear{15, 4};

// Reads a number as atoi does (blanks, a sign, digits up to the first other character; 0 without
// digits), except that a number beyond the int range stops at its nearest end.
int ReadTimeTextNumber(std::string_view piece) {
    std::size_t at = 0;
    while (at < piece.size() && IsBlank(piece[at])) ++at;
    const bool negative = at < piece.size() && piece[at] == '-';
    if (at < piece.size() && (piece[at] == '-' || piece[at] == '+')) ++at;
    // INT_MIN has no positive int counterpart, so the limit is held in long long: 2147483648 when
    // negative.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; at < piece.size() && IsDigit(piece[at]); ++at) {
        // Once the limit is reached, further digits are still consumed but ignored.
        if (magnitude < limit) magnitude = std::min(limit, magnitude * 10 + (piece[at] - '0'));
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace

TimeTextFields ReadTimeTextAtFixedPositions(std::string_view text) {
    auto read = [text](FieldPlace place) {
        // The position check keeps substr from throwing out_of_range.
        return place.position < text.size() ? ReadTimeTextNumber(text.substr(place.position, place.length))
                                            : 0;
    };
    return {read(kHour), read(kMinute), read(kSecond), read(kDay), read(kMonth), read(kYear)};
}

TimeTextFields ReadTimeTextByColons(std::string_view text) {
    int numbers[6];
    std::string_view rest = text;
    for (int& number : numbers) {
        number = ReadTimeTextNumber(rest);
        const std::size_t colon = rest.find(':');
        if (colon != std::string_view::npos) rest.remove_prefix(colon + 1);
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

std::string WriteTimeText(const TimeTextFields& fields) {
    // 80 bytes hold six eleven-character fields such as -2147483648 plus five colons.
    char text[80];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d:%02d:%04d", fields.hour, fields.minute,
                  fields.second, fields.day, fields.month, fields.year);
    return text;
}
