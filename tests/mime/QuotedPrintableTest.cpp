/*
 * Checks the codec's quoted-printable encoder and decoder, and its GrowBuffer helper. Decode and
 * Encode each use a new CMimeCodec and take its NUL-terminated heap block into Block; Decode
 * returns that text with m_bError, and Encode expects the flag to be 0. The tables fix which bytes
 * are escaped, where soft breaks go, how malformed escapes are flagged, and that a round trip
 * keeps every line within 76 characters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/mime/MimeTestSupport.h"
#include "utilities/MimeCodec.h"

namespace {

Decoded Decode(const std::string& text) {
    CMimeCodec codec;
    Block<char> block(codec.QuotedPrintableDecode(text.c_str()));
    // The decoded block is read only up to its first NUL.
    return {block.get(), codec.m_bError};
}

std::string Encode(const std::string& text) {
    CMimeCodec codec;
    Block<char> block(codec.QuotedPrintableEncode(text.c_str()));
    EXPECT_EQ(codec.m_bError, 0);
    return block.get();
}

std::string Repeat(char c, size_t count) { return std::string(count, c); }

TEST(QuotedPrintableEncode, EscapesAndBreaksLines) {
    // A soft line break: '=' followed by CRLF.
    const std::string softBreak = "=\r\n";
    // Up to 72 characters pass unbroken: 80 x's become 72, a soft break, then 8. An escape is
    // written whole even when it passes 72, so "!" after 71 x's ends that line at 74 characters.
    const TextCase cases[] = {
        {"a\tb=c", "a=09b=3Dc"},
        {"caf\xE9!", "caf=E9=21"},
        {"", ""},
        {Repeat('x', 72), Repeat('x', 72)},
        {Repeat('x', 80), Repeat('x', 72) + softBreak + Repeat('x', 8)},
        {Repeat('x', 71) + "!y", Repeat('x', 71) + "=21" + softBreak + "y"},
        // The line feed counts as the new line's first character.
        {Repeat('x', 70) + "\n" + Repeat('x', 80),
         Repeat('x', 70) + "\n" + Repeat('x', 71) + softBreak + Repeat('x', 9)},
        // Hard breaks pass as they come, unpaired too, and a blank before a break stays a blank.
        {"a \r\nb\rc\n", "a \r\nb\rc\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Encode(c.input), c.expected);
    }
}

TEST(QuotedPrintableEncode, WritesOnlyTheSafeBytesAsTheyAre) {
    // The bytes written unchanged are CR, LF, space, '%' through '<' (the digits included), '>',
    // '?', '_' and both ranges of letters. Every other byte, such as tab, '!', '=', '@' and
    // everything from 128 up, becomes '=' followed by two upper-case hex digits.
    auto isLiteral = [](int byte) {
        return byte == '\n' || byte == '\r' || byte == ' ' || (byte >= '%' && byte <= '<') || byte == '>' ||
               byte == '?' || (byte >= 'A' && byte <= 'Z') || byte == '_' || (byte >= 'a' && byte <= 'z');
    };
    // The loop starts at 1 because a NUL would end the c_str input before the encoder sees it.
    for (int byte = 1; byte < 256; ++byte) {
        char escape[4];
        // "=%02X" writes upper-case hex, and four bytes hold the three characters plus the NUL.
        std::snprintf(escape, sizeof escape, "=%02X", byte);
        EXPECT_EQ(Encode(std::string(1, static_cast<char>(byte))),
                  isLiteral(byte) ? std::string(1, static_cast<char>(byte)) : escape)
            << "byte " << byte;
    }
}

TEST(QuotedPrintableDecode, DecodesAndFlagsMalformedEscapes) {
    // A bad escape drops its '=', keeps the characters that follow and sets the flag. Only CRLF
    // after '=' makes a soft break, so a lone CR or LF is flagged.
    const struct {
        std::string text;
        std::string decoded;
        int error;
    } cases[] = {
        {"a=3Db", "a=b", 0},
        {"=3d", "3d", 1},  // upper-case digits only
        {"ab=\r\ncd", "abcd", 0},
        {"ab=", "ab", 1},
        {"ab=4", "ab", 1},
        {"=E9", "\xE9", 0},
        {"=G1", "G1", 1},
        {"=\rX", "\rX", 1},
        {"=\nab", "\nab", 1},
        // A soft break in the second place drops the character before it; the line feed stays.
        {"=A\r\nb", "\nb", 0},
        {"=Z\r\nb", "\nb", 1},
        {"a b  \r\n", "a b  \r\n", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Decoded result = Decode(c.text);
        EXPECT_EQ(result.output, c.decoded);
        EXPECT_EQ(result.error, c.error);
    }
}

// Text drawn from the characters that make escapes and line breaks.
std::string RandomAwkwardText(std::mt19937& random, size_t length) {
    static const std::string kAwkward = "x=\r\n \xE9!";
    // Indexes from 0 to the alphabet's size minus one are drawn first, then mapped to their
    // characters on the next line.
    std::string text = RandomBytes(random, length, 0, static_cast<int>(kAwkward.size()) - 1);
    for (char& c : text) c = kAwkward[static_cast<size_t>(c)];
    return text;
}

TEST(QuotedPrintable, RandomTextSurvivesTheRoundTripInShortLines) {
    std::mt19937 random(2045);
    // These lengths lie around the 72-character and 76-character limits.
    for (size_t length : {1, 71, 72, 73, 75, 76, 77, 150, 1000, 20000}) {
        for (const std::string& text :
             {RandomBytes(random, length, 1, 255), RandomAwkwardText(random, length)}) {
            SCOPED_TRACE(length);
            ExpectRoundTripInShortLines(text, Encode, Decode);
        }
    }
}

// Each pair of rows is one short of, and exactly at, the point where a 10-byte buffer grows: 7
// used bytes for a literal, 5 otherwise.
TEST(GrowBuffer, GrowsByTenZeroedBytesOnlyWhenNearlyFull) {
    const struct {
        size_t used;
        bool literal;
        size_t capacity;
    } cases[] = {{6, true, 10}, {7, true, 20}, {4, false, 10}, {5, false, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        CMimeCodec codec;
        size_t capacity = 10;
        // HeapCopy's 10-byte block matches the capacity of 10. GrowBuffer may return a different
        // block, and Block takes whichever one it returns.
        Block<char> buffer(codec.GrowBuffer(HeapCopy("abcdefghi"), c.used, &capacity, c.literal));
        EXPECT_EQ(capacity, c.capacity);
        // The first nine bytes survive growth, and every byte added is zero.
        EXPECT_EQ(std::string(buffer.get(), capacity), "abcdefghi" + std::string(capacity - 9, '\0'));
    }
}

}  // namespace
