#include <gtest/gtest.h>

#include <string>

#include "answer/QuestionFilter.h"

namespace {

struct FilterCase {
    std::string entered;
    int start;
    int end;
    std::string filtered;
    int filteredStart;
    int filteredEnd;
};

std::ostream& operator<<(std::ostream& out, const FilterCase& c) {
    return out << '"' << c.entered << "\" [" << c.start << ',' << c.end << ']';
}

class FilterQuestionTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterQuestionTest, KeepsOnlyQuestionCharactersAndMovesTheSelection) {
    const FilterCase& c = GetParam();
    std::string question = c.entered;
    int start = c.start;
    int end = c.end;

    FilterQuestion(question, start, end);

    EXPECT_EQ(question, c.filtered);
    EXPECT_EQ(start, c.filteredStart);
    EXPECT_EQ(end, c.filteredEnd);
}

int Length(const char* text) { return static_cast<int>(std::string(text).size()); }

// A typed or pasted question with the caret after the last character.
FilterCase Typed(const char* entered, const char* filtered) {
    return {entered, Length(entered), Length(entered), filtered, Length(filtered), Length(filtered)};
}

// The questions a user types are in the question field's table; here the bytes no question keeps.
INSTANTIATE_TEST_SUITE_P(TypedQuestions, FilterQuestionTest,
                         testing::Values(Typed("1\x01\x7f\x80\xffX%^&|<>=!\\,;:e \t\r\n2", "12")));

INSTANTIATE_TEST_SUITE_P(
    CaretAndSelection, FilterQuestionTest,
    testing::Values(
        // A blank or a letter typed between 12 and 3: the caret goes back between 12 and 3.
        FilterCase{"12 3", 3, 3, "123", 2, 2}, FilterCase{"12a3", 3, 3, "123", 2, 2},
        // '*' typed after 2 stays, the caret with it.
        FilterCase{"2*", 2, 2, "2*", 2, 2},
        // A character deleted after the caret leaves the caret where it is.
        FilterCase{"12a3", 1, 1, "123", 1, 1}, FilterCase{"5inf", 1, 1, "5", 1, 1},
        // Deleted before the selection: both move; inside: only the end; after: neither.
        FilterCase{"a123", 2, 3, "123", 1, 2}, FilterCase{"1a2b3", 1, 4, "123", 1, 2},
        FilterCase{"12a", 0, 2, "12", 0, 2}, FilterCase{"a1b2c3d", 2, 5, "123", 1, 2},
        // Positions outside the text come back inside it.
        FilterCase{"1a2", -3, 7, "12", 0, 2}, FilterCase{"abc", 1, 3, "", 0, 0},
        FilterCase{"12", 5, 5, "12", 2, 2},
        // Each position follows the text on its own, also in reverse order.
        FilterCase{"a1b2", 4, 1, "12", 2, 0}));

// The field hands over one byte per UTF-16 unit: Latin-1/cp1252 where it has one, '?' otherwise, so an
// emoji (a surrogate pair) arrives as "??".
const std::string kEAcute = "\xE9";
const std::string kTimesSign = "\xD7";
const std::string kEuro = "\x80";
const std::string kEmoji = "??";

INSTANTIATE_TEST_SUITE_P(NonAsciiInput, FilterQuestionTest,
                         testing::Values(
                             // The caret after the deleted letter lands where the letter was.
                             FilterCase{"1" + kEAcute + "2", 2, 2, "12", 1, 1},
                             FilterCase{"2" + kTimesSign + "3", 3, 3, "23", 2, 2},
                             FilterCase{kEuro + "5", 2, 2, "5", 1, 1},
                             // An emoji pasted between 1 and 2, the caret after it; then before it.
                             FilterCase{"1" + kEmoji + "2", 3, 3, "12", 1, 1},
                             FilterCase{"1" + kEmoji + "2", 1, 1, "12", 1, 1},
                             // "café 2x3" with "é 2" selected.
                             FilterCase{"caf" + kEAcute + " 2x3", 3, 6, "2*3", 0, 1}));

}  // namespace
