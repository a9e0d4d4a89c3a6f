#pragma once

#include <string>

// The question field takes at most this many characters.
inline constexpr int kFieldLimit = 8192;
// Where a key is typed into the long question.
inline constexpr int kMiddle = kFieldLimit / 2;

// A question that evaluates, one character short of the limit, as the field shows it.
inline std::string LongQuestion() {
    std::string question;
    while (question.size() + 13 < kFieldLimit - 1) question += "12.5x(3-4)/7+";
    question += std::string(kFieldLimit - 1 - question.size(), '1');
    return question;
}

// The long question with a blank just typed in its middle, which the filter deletes again.
inline std::string WithBlankTyped() {
    std::string typed = LongQuestion();
    typed.insert(typed.begin() + kMiddle, ' ');
    return typed;
}
