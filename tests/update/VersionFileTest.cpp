/*
 * Checks, with value-parameterised GoogleTest suites, how version-file bytes are padded, split
 * into stamp and text, and judged newer. Each parse row first goes through BlankBufferWith, so
 * ParseVersionFile always sees a 2048-byte buffer padded with blanks. The trimming of those blanks
 * is why no expected text ends in spaces.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "update/VersionFile.h"

namespace {

using namespace std::string_literals;

// One parse row. Its name becomes the test name, so it must be unique and made only of letters,
// digits and underscores.
struct ParseCase {
    const char* name;
    std::string received;
    VersionFile expected;
};

// Found by argument-dependent lookup, so a failure prints the row's name instead of its raw bytes.
void PrintTo(const ParseCase& row, std::ostream* out) { *out << row.name; }

class ParsingTheReadBuffer : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsingTheReadBuffer, SplitsAtTheFirstColonAndTrimsTheEnds) {
    EXPECT_EQ(ParseVersionFile(BlankBufferWith(GetParam().received)), GetParam().expected);
}

// Worked limits: 2048 'x' bytes fill the buffer, so a colon at byte 2049 is dropped. With 2047 'x'
// bytes the colon is byte 2048 and everything after it is cut off. Rows using the s suffix keep
// their embedded NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    VersionFiles, ParsingTheReadBuffer,
    testing::Values(
        ParseCase{
            "StampAndText", "NXVersionStamp4:Version 4 is out\r\n", {"NXVersionStamp4", "Version 4 is out"}},
        ParseCase{"BlanksBeforeTheColonGo", "NXVersionStamp4 \t :x", {"NXVersionStamp4", "x"}},
        ParseCase{"LeadingWhiteSpaceStays", "\n NXVersionStamp4: text", {"\n NXVersionStamp4", " text"}},
        ParseCase{"LaterColonsAndInnerLinesBelongToTheText",
                  "NXVersionStamp4: a:b\r\nline 2:c\r\n\r\n",
                  {"NXVersionStamp4", " a:b\r\nline 2:c"}},
        ParseCase{"StampAndColonOnly", "NXVersionStamp4:", {"NXVersionStamp4", ""}},
        ParseCase{"EveryKindOfTrailingWhiteSpace", "S \t\r\n\v\f: T \t\r\n\v\f", {"S", " T"}},
        ParseCase{"OtherBytesAreNoWhiteSpace", "S\xA0:T\x85", {"S\xA0", "T\x85"}},
        ParseCase{"NoColon", "NXVersionStamp4 only\n", {"", "NXVersionStamp4 only"}},
        ParseCase{"NothingReceived", "", {"", ""}},
        ParseCase{"NulEndsTheText", "NXVersionStamp4:first\0second:third"s, {"NXVersionStamp4", "first"}},
        ParseCase{"NulBeforeTheColonHidesIt", "NXVersionStamp4\0:text"s, {"", "NXVersionStamp4"}},
        ParseCase{
            "ColonPastTheBufferIsNotFound", std::string(2048, 'x') + ":text", {"", std::string(2048, 'x')}},
        ParseCase{
            "ColonAsTheLastByteCounts", std::string(2047, 'x') + ":trailing", {std::string(2047, 'x'), ""}}),
    [](const auto& info) { return info.param.name; });

// "ab" becomes 2 bytes plus 2046 blanks; 3000 bytes are cut to the first 2048.
TEST(ReadBuffer, IsTheReceivedBytesThenBlanksUpTo2048) {
    EXPECT_EQ(BlankBufferWith("ab"), "ab" + std::string(2046, ' '));
    EXPECT_EQ(BlankBufferWith(std::string(3000, 'z')), std::string(2048, 'z'));
}

struct NewerCase {
    const char* stamp;
    bool newer;
};

// The quotes make an empty stamp or leading white space visible in the output.
void PrintTo(const NewerCase& row, std::ostream* out) { *out << '"' << row.stamp << '"'; }

class NewerTest : public testing::TestWithParam<NewerCase> {};

TEST_P(NewerTest, IsAnUnknownStampWithThePrefix) {
    EXPECT_EQ(NamesNewerBuild(GetParam().stamp), GetParam().newer);
}

// Only the three exact known stamps are refused; any other string that starts with the prefix,
// case-sensitively and at byte 0, counts as newer, including the bare prefix and "NXVersionStamp3
// x".
INSTANTIATE_TEST_SUITE_P(
    Stamps, NewerTest,
    testing::Values(NewerCase{"NXVersionStamp4", true}, NewerCase{"NXVersionStamp10", true},
                    NewerCase{"NXVersionStampX", true}, NewerCase{"NXVersionStamp0", true},
                    NewerCase{"NXVersionStamp", true}, NewerCase{"NXVersionStamp3", false},
                    NewerCase{"NXVersionStamp2", false}, NewerCase{"NXVersionStamp1", false},
                    NewerCase{"NXVersionStamp3 x", true}, NewerCase{" NXVersionStamp4", false},
                    NewerCase{"\nNXVersionStamp4", false}, NewerCase{"nxversionstamp4", false},
                    NewerCase{"NXVERSIONSTAMP4", false}, NewerCase{"NXVersionStam", false},
                    NewerCase{"", false}));

}  // namespace
