#include "answer/QuestionFilter.h"

#include <array>
#include <string_view>

#include "answer/CharacterFilter.h"

namespace {

// A table of our own: the C library's classifiers depend on the locale and are undefined for the
// negative values that bytes from 128 up have in a char; a lookup also keeps the filter free of branches.
constexpr std::array<bool, 256> kQuestionCharacters = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : std::string_view("0123456789()+-*/.")) {
        table[c] = true;
    }
    return table;
}();

// A lambda rather than a function pointer, so that the filter's loop inlines it.
constexpr auto kIsQuestionCharacter = [](char c) {
    return kQuestionCharacters[static_cast<unsigned char>(c)];
};

}  // namespace

void FilterQuestion(std::string& question, int& start, int& end) {
    for (char& c : question) {
        c = c == 'x' ? '*' : c;
    }
    FilterCharacters(question, start, end, kIsQuestionCharacter);
}
