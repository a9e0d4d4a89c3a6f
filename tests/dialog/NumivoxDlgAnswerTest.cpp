/*
 * Drives the main dialog through MainDialogTest to check its question and answer edits. A keypad
 * character replaces the selection and moves the caret, and typing stops at 8192 characters while
 * the keypad does not. Every user change to the question computes the answer exactly once.
 * Anything done in the answer field is undone, and the focus and selection go back to the
 * question. The fixture's CountingEvaluator counts the evaluations, so the counts also show that
 * the dialog's own writes to the edits compute nothing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/dialog/MainDialogFixture.h"

namespace {

using AnswerTest = MainDialogTest;

// selection is the range before the insertion, caret where it must end, and answer the text the
// answer edit must then show.
struct InsertionCase {
    std::string question;
    IEdit::Selection selection;
    std::string inserted;
    std::string shown;
    int caret;
    std::string answer;
};

void PrintTo(const InsertionCase& row, std::ostream* out) {
    *out << "'" << row.inserted << "' into '" << row.question << "'";
}

class Insertions : public AnswerTest, public testing::WithParamInterface<InsertionCase> {};

// One keypad character replaces the selection; the caret lands after it and the answer is computed once,
// by the insertion itself: the dialog's own writes raise no change.
TEST_P(Insertions, ReplaceTheSelectionAndComputeOnce) {
    const InsertionCase& row = GetParam();
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        dialog.m_strQuestion = row.question;
        // UpdateData(false) pushes the question into the edit; this write must not compute, as
        // only one evaluation is expected.
        dialog.UpdateData(false);
        question.SetSel(row.selection.start, row.selection.end);
        // Clearing the focus lets the test see InsertAtCaret give it back.
        question.focused = false;

        dialog.InsertAtCaret(row.inserted);

        EXPECT_EQ(question.text, row.shown);
        EXPECT_EQ(dialog.m_strQuestion, row.shown);
        EXPECT_EQ(question.GetSel(), (IEdit::Selection{row.caret, row.caret}));
        EXPECT_EQ(host.FindEdit(IDC_ANSWER)->text, row.answer);
        EXPECT_TRUE(question.focused);
        EXPECT_EQ(evaluations.calls, 1);
        EXPECT_EQ(question.changeNotifications, 0);
    });
}

// The question 2x answers 0. Replacing all of 2x3 with 7 leaves one character. In -inf with the
// caret at its end, the letters go and 2 follows the minus, with the caret at 2.
INSTANTIATE_TEST_SUITE_P(
    Keypad, Insertions,
    testing::Values(
        InsertionCase{"12", {2, 2}, "3", "123", 3, "123"}, InsertionCase{"12", {0, 0}, "5", "512", 1, "512"},
        InsertionCase{"1234", {1, 3}, "5", "154", 2, "154"}, InsertionCase{"2", {1, 1}, "x", "2x", 2, "0"},
        InsertionCase{"2x3", {0, 3}, "7", "7", 1, "7"},
        // Letters after the caret (a pasted answer) are deleted without moving it.
        InsertionCase{"inf", {0, 0}, "5", "5", 1, "5"}, InsertionCase{"-inf", {4, 4}, "2", "-2", 2, "-2"}));

struct TypingLimitCase {
    const char* name;
    std::size_t ones;  // the question before
    bool keypad;       // the "1" key rather than typing 1
    std::size_t shown;
    bool limitMessage;
    int evaluations;
};

void PrintTo(const TypingLimitCase& row, std::ostream* out) { *out << row.name; }

class TypingLimit : public AnswerTest, public testing::WithParamInterface<TypingLimitCase> {};

// Typing stops at 8192 characters; a keypad key writes past them, and reading the question back then shows
// the limit message, while the answer is still computed.
TEST_P(TypingLimit, StopsTypingButNotTheKeypad) {
    const TypingLimitCase& row = GetParam();
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        // Thousands of ones make a number beyond a double, so every row answers inf.
        question.Paste(std::string(row.ones, '1'));
        // The count is reset so that only the step under test is counted.
        evaluations.calls = 0;

        if (row.keypad)
            dialog.InsertAtCaret("1");
        else
            question.Type("1");

        EXPECT_EQ(question.text, std::string(row.shown, '1'));
        EXPECT_EQ(question.GetSel(),
                  (IEdit::Selection{static_cast<int>(row.shown), static_cast<int>(row.shown)}));
        ASSERT_EQ(box.shown.size(), row.limitMessage ? 1u : 0u);
        if (row.limitMessage) {
            EXPECT_EQ(box.shown[0].text, "Enter no more than 8192 characters.");
        }
        EXPECT_EQ(host.FindEdit(IDC_ANSWER)->text, "inf");
        EXPECT_EQ(evaluations.calls, row.evaluations);
    });
}

// Typing into 8192 characters changes nothing and computes nothing. The keypad reaches 8192
// without a message and 8193 with one limit message, and each keypad case computes once.
INSTANTIATE_TEST_SUITE_P(Questions, TypingLimit,
                         testing::Values(TypingLimitCase{"TypingIntoAFullQuestion", 8192, false, 8192, false,
                                                         0},
                                         TypingLimitCase{"KeypadUpToTheLimit", 8191, true, 8192, false, 1},
                                         TypingLimitCase{"KeypadPastTheLimit", 8192, true, 8193, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Typing 12*3 makes four changes, and the paste, the cut and the undo one each, seven in all. The
// question holds the * as x, and the undo restores 12x3+1, which answers 37.
TEST_F(AnswerTest, EachChangeOfTheQuestionComputesOnce) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        question.Type("12*3");
        question.Paste("+1");
        question.SetSel(0, 2);
        question.Cut();
        question.Undo();
        EXPECT_EQ(evaluations.calls, 7);
        EXPECT_EQ(dialog.m_strQuestion, "12x3+1");
        EXPECT_EQ(dialog.m_strAnswer, "37");
    });
}

// The answer field only shows: whatever the user does in it is undone, and the question gets the focus with
// its selection as it was.
TEST_F(AnswerTest, ChangesInTheAnswerAreUndoneAndTheQuestionTakesTheFocus) {
    // Typing, pasting and cutting the whole text each change the answer.
    const std::function<void(FakeEdit&)> changes[] = {
        [](FakeEdit& answer) { answer.Type("9"); },
        [](FakeEdit& answer) { answer.Paste("77"); },
        [](FakeEdit& answer) {
            answer.SetSel(0, -1);
            answer.Cut();
        },
    };
    Run([&](CNumivoxDlg&, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        FakeEdit& answer = *host.FindEdit(IDC_ANSWER);
        question.Type("6/4");
        question.SetSel(1, 2);
        // Each change must leave 1.5, refocus the question and restore its selection from 1 to 2.
        for (const auto& change : changes) {
            question.focused = false;
            change(answer);
            EXPECT_EQ(answer.text, "1.5");
            EXPECT_TRUE(question.focused);
            EXPECT_EQ(question.GetSel(), (IEdit::Selection{1, 2}));
        }
        // Only the three typed characters of 6/4 computed; the undone answer changes computed
        // nothing.
        EXPECT_EQ(evaluations.calls, 3);
    });
}

// Setting the focus on the answer alone passes it to the question.
TEST_F(AnswerTest, FocusOnTheAnswerGoesToTheQuestion) {
    Run([&](CNumivoxDlg&, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        question.focused = false;
        host.FindEdit(IDC_ANSWER)->SetFocus();
        EXPECT_TRUE(question.focused);
    });
}

}  // namespace
