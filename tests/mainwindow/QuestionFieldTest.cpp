/*
 * Tests the main dialog's question field through real Qt input, with fake services around it. Each
 * QuestionCase row is played step by step by a FieldDriver inside MainWindowTest::Run. The checks
 * then cover the text shown, the caret, the answer field, the dialog's m_strQuestion and how many
 * times the counting evaluator ran. Further tests check that a keypad insertion computes once and
 * that the answer field undoes any edit and hands the focus back to the question.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/mainwindow/MainWindowFixture.h"

namespace {

// What the user does in the question field, what it then shows, the answer, and how often the answer was
// computed: once per typed character, once per paste, cut or undo.
struct QuestionCase {
    // Also the test's name, through the naming lambda and PrintTo, so it must hold only letters,
    // digits and underscores.
    std::string name;
    std::vector<EditStep> steps;
    std::string shown;
    std::string answer;
    // Where the caret is expected; start and end are checked equal, so no selection may remain.
    int caret;
    // Compared with evaluations.calls, which counts every computation since the dialog started.
    int evaluations;
};

// A failing case is then printed by its name alone, not byte by byte.
void PrintTo(const QuestionCase& row, std::ostream* out) { *out << row.name; }

// Characters the field drops, whether typed or pasted, as the cases using them expect.
const std::string kEmoji = "\xF0\x9F\x98\x80";
const std::string kEAcute = "\xC3\xA9";
// Fills the field to the 8192-character limit that the limit cases expect it to keep.
const std::string kFullOfOnes(8192, '1');

// Evaluation counts follow the input, not the text kept. Typing "12a" and undoing gives 3, because
// the dropped "a" still computes and leaves nothing to undo. In PasteIsCutAtTheLimit, 8190 ones
// plus "+23" leaves room for only "+2", so the caret ends at 8192 after 2 evaluations, one per
// paste.
std::vector<QuestionCase> QuestionCases() {
    using namespace edit_steps;
    return {
        {"TimesTypedAsX", {Type("2x3")}, "2x3", "6", 3, 3},
        {"StarShownAsX", {Type("2*3")}, "2x3", "6", 3, 3},
        {"CapitalXDeleted", {Type("2X3")}, "23", "23", 2, 3},
        {"TimesMinusIsNoOperator", {Type("2x-3")}, "2x-3", "0", 4, 4},
        {"NegativeInBrackets", {Type("2x(-3)")}, "2x(-3)", "-6", 6, 6},
        {"PastedBlanksDeleted", {Paste("2 x 3")}, "2x3", "6", 3, 1},
        {"CommaDeleted", {Type("1,5")}, "15", "15", 2, 3},
        {"PasteIntoEmptyQuestion", {Paste("1 + 2")}, "1+2", "3", 3, 1},
        {"PasteOfTwoLinesTakesTheFirst", {Paste("12\n+3")}, "12", "12", 2, 1},
        {"ProgramPasteOfTwoLinesTakesTheFirst", {Paste("12\r\n+3", PasteWay::Program)}, "12", "12", 2, 1},
        {"NothingEntered", {}, "", "0", 0, 0},
        {"OpenBracket", {Type("(")}, "(", "0", 1, 1},
        {"UnfinishedSum", {Type("2+")}, "2+", "0", 2, 2},
        {"PointAlone", {Type(".")}, ".", "0", 1, 1},
        {"ZeroDifference", {Type("5-5")}, "5-5", "0", 3, 3},
        {"Negative", {Type("-5")}, "-5", "-5", 2, 2},
        {"SixteenthRoundsHalfAwayFromZero", {Type("1/16")}, "1/16", "0.063", 4, 4},
        {"TenthsAddUp", {Type("0.1+0.2")}, "0.1+0.2", "0.3", 7, 7},
        {"TwoThirds", {Type("2/3")}, "2/3", "0.667", 3, 3},
        {"MinusTwoThirds", {Type("-2/3")}, "-2/3", "-0.667", 4, 4},
        {"NegativeZeroProduct", {Type("0x(0-1)")}, "0x(0-1)", "-0", 7, 7},
        {"TinyNegativeIsMinusZero", {Type("0-0.0004")}, "0-0.0004", "-0", 8, 8},
        {"DivisionByZero", {Type("1/0")}, "1/0", "inf", 3, 3},
        {"NegativeDivisionByZero", {Type("0-1/0")}, "0-1/0", "-inf", 5, 5},
        {"ZeroByZero", {Type("0/0")}, "0/0", "-nan(ind)", 3, 3},
        {"TwentyNines",
         {Type(std::string(20, '9'))},
         std::string(20, '9'),
         "1" + std::string(20, '0'),
         20,
         20},
        {"StarTypedKeepsTheCaret", {Type("23"), Select(1, 1), Type("*")}, "2x3", "6", 2, 3},
        {"BlankTypedIsDeleted", {Type("2 ")}, "2", "2", 1, 2},
        {"LetterTypedBetweenDigitsKeepsTheCaretThere",
         {Type("123"), Select(2, 2), Type("a")},
         "123",
         "123",
         2,
         4},
        {"TypingReplacesTheSelection", {Type("1+2"), Select(0, 3), Type("7")}, "7", "7", 1, 4},
        {"UndoOfAPaste", {Type("12"), Paste("+3"), Undo()}, "12", "12", 2, 4},
        {"DeletedLetterLeavesNothingToUndo", {Type("12a"), Undo()}, "12", "12", 2, 3},
        {"CutOfTheSelection", {Type("123"), Select(0, 1), Cut()}, "23", "23", 0, 4},
        {"TypingStopsAtTheLimit", {Paste(kFullOfOnes), Type("2")}, kFullOfOnes, "inf", 8192, 1},
        {"PasteIsCutAtTheLimit",
         {Paste(std::string(8190, '1')), Paste("+23")},
         std::string(8190, '1') + "+2",
         "inf",
         8192,
         2},
        {"AccentedLetterTypedIsDeleted", {Type("12"), Select(1, 1), Type(kEAcute)}, "12", "12", 1, 3},
        {"EmojiTypedIsDeleted", {Type("1"), Type(kEmoji), Type("2")}, "12", "12", 2, 3},
        {"EmojiAndAccentPastedAreDeleted",
         {Type("13"), Select(1, 1), Paste(kEAcute + "2" + kEmoji + "x")},
         "12x3",
         "36",
         3,
         3},
    };
}

// Joins the dialog fixture with the table row that each instance receives.
class QuestionField : public MainWindowTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionField, ShowsTheFilteredQuestionAndItsAnswer) {
    const QuestionCase& row = GetParam();
    Run([&](CNumivoxDlg& dialog, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        // Steps run in their order, each through real key, mouse or clipboard events.
        PlaySteps(question, row.steps);
        EXPECT_EQ(question.Edit().GetWindowText(), row.shown);
        EXPECT_EQ(question.Edit().GetSel(), (IEdit::Selection{row.caret, row.caret}));
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), row.answer);
        // The dialog's own copy of the question must match what the field shows.
        EXPECT_EQ(dialog.m_strQuestion, row.shown);
        EXPECT_EQ(evaluations.calls, row.evaluations);
    });
}

// Instances are named Typed/QuestionField.ShowsTheFilteredQuestionAndItsAnswer/ followed by the
// row's name.
INSTANTIATE_TEST_SUITE_P(Typed, QuestionField, testing::ValuesIn(QuestionCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainWindowTest, KeypadInsertionComputesOnceWithTheCaretAfterIt) {
    Run([&](CNumivoxDlg& dialog, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        question.Type("1+3");
        question.Edit().SetSel(1, 2);
        // The focus moves off the question so that the check below shows InsertAtCaret bringing it
        // back.
        question.FocusAway();
        // Drops the three computations from typing, so only the insertion is counted.
        evaluations.calls = 0;

        // The selection (1,2) holds "+", so "1+3" becomes "1x3" with the caret after the x.
        dialog.InsertAtCaret("x");

        EXPECT_EQ(question.Edit().GetWindowText(), "1x3");
        EXPECT_EQ(question.Edit().GetSel(), (IEdit::Selection{2, 2}));
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), "3");
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
        EXPECT_EQ(evaluations.calls, 1);
    });
}

// The answer only shows: a change made in it is undone at once, and the question keeps its selection and
// gets the focus back.
TEST_F(MainWindowTest, AnswerFieldUndoesChangesAndHandsTheFocusBack) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        QtEdit& answerField = Field(host, IDC_ANSWER);
        // Drives the answer field with the same OK button as the question's driver.
        FieldDriver answer(answerField, *dynamic_cast<QWidget*>(host.Button(IDOK)));
        question.Type("6/4");
        question.Edit().SetSel(1, 2);
        answer.Type("9");
        answer.Paste("77", PasteWay::CtrlV);
        answerField.selectAll();
        answer.Cut();
        // The typing, paste and cut in the answer are each undone, so the answer for "6/4" stays.
        EXPECT_EQ(answerField.GetWindowText(), "1.5");
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
        EXPECT_EQ(question.Edit().GetSel(), (IEdit::Selection{1, 2}));
        // All three computations come from typing "6/4", so edits in the answer compute nothing.
        EXPECT_EQ(evaluations.calls, 3);
    });
}

TEST_F(MainWindowTest, ClickIntoTheAnswerReturnsTheFocusToTheQuestion) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        question.Type("12");
        question.Edit().SetSel(0, 1);
        QTest::mouseClick(&Field(host, IDC_ANSWER), Qt::LeftButton);
        // Lets the events raised by the click run before the focus is checked.
        QApplication::processEvents();
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
        EXPECT_EQ(question.Edit().GetSel(), (IEdit::Selection{0, 1}));
    });
}

}  // namespace
