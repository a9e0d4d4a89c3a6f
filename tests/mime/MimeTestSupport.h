#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/mime/MimeBlocks.h"

// One row of a table of texts and what they become.
struct TextCase {
    std::string input;
    std::string expected;
};

// length bytes drawn from [first, last].
inline std::string RandomBytes(std::mt19937& random, size_t length, int first, int last) {
    std::uniform_int_distribution<int> byte(first, last);
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// What a decoder gave back, and its error flag.
struct Decoded {
    std::string output;
    int error;
};

// Encodes input, checks that no line exceeds 76 characters and that decoding gives input back cleanly.
template <typename Encode, typename Decode>
void ExpectRoundTripInShortLines(const std::string& input, Encode encode, Decode decode) {
    const std::string encoded = encode(input);
    EXPECT_LE(LongestLine(encoded), 76u);
    const Decoded decoded = decode(encoded);
    EXPECT_EQ(decoded.output, input);
    EXPECT_EQ(decoded.error, 0);
}
