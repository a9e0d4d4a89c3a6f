/*
 * Feeds KeyDown values to VirtualKeyToChar and checks both the count it returns and the UTF-16
 * characters it writes into a buffer of two. Text of more than two units is cut to two, an empty
 * text yields nothing, and the CtrlLetter, CtrlDigit and AltLetter cases yield nothing even though
 * their text is not empty.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "app/MyCEdit.h"

namespace {

// The characters a key yields, as the keyboard map reads them.
struct TranslationCase {
    std::string name;
    KeyDown key;
    int count;
    // The characters expected in the buffer, exactly count units long.
    std::u16string characters;
};

void PrintTo(const TranslationCase& row, std::ostream* out) { *out << row.name; }

class Translation : public testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, YieldsTheLayoutsCharactersOrNone) {
    const TranslationCase& row = GetParam();
    // Two units are all the buffer holds; it starts zero-filled, so a short write can be told
    // apart from a full one.
    std::array<char16_t, 2> buffer{};
    EXPECT_EQ(VirtualKeyToChar(row.key, buffer.data()), row.count);
    // Only the first count units are compared; MoreThanTwo gives 2 and "ab" from "abc".
    EXPECT_EQ(std::u16string(buffer.data(), static_cast<std::size_t>(row.count)), row.characters);
}

INSTANTIATE_TEST_SUITE_P(Keys, Translation,
                         testing::Values(TranslationCase{"Letter", {u"q"}, 1, u"q"},
                                         TranslationCase{"UpperCase", {u"Q"}, 1, u"Q"},
                                         TranslationCase{"Blank", {u" "}, 1, u" "},
                                         TranslationCase{"Enter", {u"\r"}, 1, u"\r"},
                                         TranslationCase{"DeadKey", {u""}, 0, u""},
                                         TranslationCase{"CtrlLetter", {u"\x03", true}, 0, u""},
                                         TranslationCase{"CtrlDigit", {u"1", true}, 0, u""},
                                         TranslationCase{"AltLetter", {u"q", false, true}, 0, u""},
                                         TranslationCase{"TwoCharacters", {u"`a"}, 2, u"`a"},
                                         TranslationCase{"MoreThanTwo", {u"abc"}, 2, u"ab"}),
                         [](const testing::TestParamInfo<TranslationCase>& info) { return info.param.name; });

}  // namespace
