/*
 * Checks the codec's Base64 decoder and encoder against tables of good and malformed input, the
 * error flag, line breaks at 76 characters, and a random round trip. Decode and Encode each make
 * one CMimeCodec, hand its heap block to Block so it is freed, and return what the block holds;
 * Decode also returns m_bError, while Encode expects it to be 0. Each test then compares those
 * results with its rows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/mime/MimeTestSupport.h"
#include "utilities/MimeCodec.h"

namespace {

// Decodes the first `length` characters of input; -1 takes all of it.
Decoded Decode(const std::string& input, int length = -1) {
    // A new codec on each call means the flag read back belongs to this decode alone.
    CMimeCodec codec;
    // count is both input and output: it goes in as the number of characters to read and comes
    // back as the number of decoded bytes. For example, "TWFu" with -1 goes in as 4 and comes back
    // as 3.
    int count = length < 0 ? static_cast<int>(input.size()) : length;
    Block<unsigned char> block(codec.Base64Decode(input.c_str(), &count));
    EXPECT_NE(block, nullptr);
    // The decoder writes a NUL just past the decoded bytes, so the block must hold at least count
    // + 1 bytes.
    EXPECT_EQ(block.get()[count], '\0');
    // The string is built with an explicit length so that decoded NUL bytes, as in the "AAEC/+/+"
    // row, are kept.
    return {std::string(reinterpret_cast<const char*>(block.get()), static_cast<size_t>(count)),
            codec.m_bError};
}

std::string Encode(const std::string& bytes) {
    CMimeCodec codec;
    Block<char> block(codec.Base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size())));
    EXPECT_EQ(codec.m_bError, 0);
    // The encoded block is read as NUL-terminated text.
    return block.get();
}

TEST(Base64Decode, DecodesAndFlagsMalformedInput) {
    struct Case {
        std::string input;
        int length;
        std::string bytes;
        int error;
    };
    // Row fields are the input, the characters to read (-1 for all), the bytes expected and the
    // error flag. A skipped bad character (such as '*', NUL or 0xFF) sets the flag. A '=' ends
    // decoding without an error: at the start nothing comes out, and after a full group whatever
    // follows is dropped.
    const Case cases[] = {
        {"TWFu", -1, "Man", 0},
        {"TWE=", -1, "Ma", 0},
        {"TQ==", -1, "M", 0},
        {"TWFu", 3, "Ma", 0},  // only the characters asked for
        {"TW\r\nFu", -1, "Man", 0},
        {"T*Wu", -1, "Mk", 1},
        {"QQ\r\n==", -1, "A", 0},  // padding after a line break is valid
        {"QQ\n=", -1, "A", 0},
        {"QQ*==", -1, "A", 1},    // padding after any other skipped character is skipped with it
        {"QUJDR", -1, "ABC", 0},  // a single leftover character gives nothing
        {std::string("QU\0JD", 5), -1, "ABC", 1},
        {"QU\xFFJD", -1, "ABC", 1},
        {"=QUJD", -1, "", 0},
        {"QUJD=QUJD", -1, "ABC", 0},
        {"", -1, "", 0},
        {"TWFu", 0, "", 0},
        {"AAEC/+/+", -1, std::string("\x00\x01\x02\xFF\xEF\xFE", 6), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const Decoded result = Decode(c.input, c.length);
        EXPECT_EQ(result.output, c.bytes);
        EXPECT_EQ(result.error, c.error);
    }
}

// A negative length is refused: the result is null, the length is set to 0 and the flag is set.
TEST(Base64Decode, NegativeLengthFailsCleanly) {
    CMimeCodec codec;
    int length = -1;
    EXPECT_EQ(codec.Base64Decode("TWFu", &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(codec.m_bError, 1);
}

TEST(Base64Encode, WritesGroupsPaddingAndLineBreaks) {
    // 57 bytes are 19 groups of three, which encode to exactly one 76-character line followed by
    // CRLF. 58 bytes add one leftover byte, giving "AA==" on the next line. 114 bytes give two
    // full lines.
    const std::string line(76, 'A');
    const TextCase cases[] = {
        {"ab", "YWI="},
        {"a", "YQ=="},
        {"\x41\x80", "QYA="},
        {"", ""},
        {"Man", "TWFu"},
        {std::string(57, '\0'), line + "\r\n"},
        {std::string(58, '\0'), line + "\r\nAA=="},
        {std::string(114, '\0'), line + "\r\n" + line + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Encode(c.input), c.expected);
    }
}

TEST(Base64Encode, NegativeLengthFailsCleanly) {
    CMimeCodec codec;
    const unsigned char data[1] = {};
    EXPECT_EQ(codec.Base64Encode(data, INT_MIN), nullptr);
    EXPECT_EQ(codec.m_bError, 1);
}

TEST(Base64, RandomBytesSurviveTheRoundTripInShortLines) {
    // A fixed seed draws the same bytes on every run.
    std::mt19937 random(2045);
    // The lengths sit on each side of the 57-byte and 114-byte line boundaries, and one is past
    // 65536.
    for (size_t length : {1, 2, 3, 4, 55, 56, 57, 58, 59, 113, 114, 115, 1000, 65537}) {
        SCOPED_TRACE(length);
        ExpectRoundTripInShortLines(RandomBytes(random, length, 0, 255), Encode,
                                    [](const std::string& text) { return Decode(text); });
    }
}

}  // namespace
