/*
 * Converts between cp1252 bytes and UTF-16, one unit per byte. Bytes outside 0x80-0x9F keep their
 * own value as a code point; bytes inside that range go through the table, and the reverse
 * searches the same table.
 */
#include "platform/qt/Cp1252.h"

#include <array>

namespace {

// Bytes 0x80-0x9F; the five that cp1252 leaves undefined keep their C1 control characters.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t FromByte(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControlRange[byte - 0x80] : char16_t{byte};
}

char ToByte(char16_t unit) {
    // Example: U+20AC is found at index 0 and gives byte 0x80. U+0080 is neither below 0x80 nor in
    // the table, so it gives '?', as does any unit above 0xFF that the table lacks.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == unit) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QString ToQString(const std::string& text) {
    // The string is sized to the byte count up front because each byte yields exactly one unit.
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i)
        result[static_cast<qsizetype>(i)] = QChar(FromByte(static_cast<unsigned char>(text[i])));
    return result;
}

std::string ToCp1252(const QString& text) {
    std::string result(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        result[static_cast<std::size_t>(i)] = ToByte(text[i].unicode());
    return result;
}
