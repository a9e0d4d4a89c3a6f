#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/History.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

class KeypadTest : public MainWindowTest {
protected:
    void SetUp() override { profile.WriteProfileInt("Preferences", "Speak On Input", 1); }

    std::string HistoryEntry(int slot) const {
        return profile.GetProfileString(HISTORY_SECTION, HistoryEntryKey(slot));
    }
    static struct Visible Now(QtDialogHost& host);
};

// What the user sees and what is on the clipboard: a key sound plays before or after its action changes it.
struct Visible {
    std::string question;
    std::string clipboard;
    bool operator==(const Visible&) const = default;
};

Visible KeypadTest::Now(QtDialogHost& host) {
    return {Field(host, IDC_QUESTION).GetWindowText(), Clipboard()};
}

struct KeySoundCase {
    int control;
    int sound;
    bool before;  // the sound plays before the action, else after it
};

void PrintTo(const KeySoundCase& row, std::ostream* out) { *out << "control " << row.control; }

class KeySounds : public KeypadTest, public testing::WithParamInterface<KeySoundCase> {};

TEST_P(KeySounds, PlayOnceBeforeOrAfterTheirAction) {
    const KeySoundCase& row = GetParam();
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        question.Type("6/4");
        question.Edit().SetSel(1, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        players.played.clear();  // the typed characters' own key sounds
        const Visible before = Now(host);
        std::optional<Visible> atSound;
        players.onOpen = [&](const std::string&) { atSound = Now(host); };

        Click(host, row.control);

        const Visible after = Now(host);
        ASSERT_NE(before, after);
        EXPECT_EQ(players.played, std::vector<std::string>{ClipPath(row.sound)});
        EXPECT_EQ(atSound, row.before ? before : after);
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySounds,
    testing::Values(
        KeySoundCase{IDC_DIGIT0, SOUND_0_STOP, false}, KeySoundCase{IDC_DIGIT1, SOUND_1_STOP, false},
        KeySoundCase{IDC_DIGIT1 + 1, SOUND_2_STOP, false}, KeySoundCase{IDC_DIGIT1 + 2, SOUND_3_STOP, false},
        KeySoundCase{IDC_DIGIT1 + 3, SOUND_4_STOP, false}, KeySoundCase{IDC_DIGIT1 + 4, SOUND_5_STOP, false},
        KeySoundCase{IDC_DIGIT1 + 5, SOUND_6_STOP, false}, KeySoundCase{IDC_DIGIT1 + 6, SOUND_7_STOP, false},
        KeySoundCase{IDC_DIGIT1 + 7, SOUND_8_STOP, false}, KeySoundCase{IDC_DIGIT9, SOUND_9_STOP, false},
        KeySoundCase{IDC_POINT, SOUND_POINT, false},
        KeySoundCase{IDC_OPEN_BRACKET, SOUND_OPEN_BRACKET, false},
        KeySoundCase{IDC_CLOSE_BRACKET, SOUND_CLOSE_BRACKET, false},
        KeySoundCase{IDC_PLUS, SOUND_PLUS, false}, KeySoundCase{IDC_MINUS, SOUND_MINUS, false},
        KeySoundCase{IDC_MULTIPLY, SOUND_MULTIPLY, false}, KeySoundCase{IDC_DIVIDE, SOUND_DIVIDE, false},
        KeySoundCase{IDC_CLEAR, SOUND_CLEAR, false}, KeySoundCase{IDC_COPY_QUESTION, SOUND_COPY_Q, true},
        KeySoundCase{IDC_COPY_ANSWER, SOUND_COPY_A, true},
        KeySoundCase{IDC_PASTE_QUESTION, SOUND_PASTE_TO_Q, true},
        KeySoundCase{IDC_PASTE_ANSWER, SOUND_PASTE_A_TO_Q, true}));

struct DoubleClickCase {
    int control;
    std::string shown;
};

void PrintTo(const DoubleClickCase& row, std::ostream* out) { *out << row.shown; }

class DoubleClicks : public KeypadTest, public testing::WithParamInterface<DoubleClickCase> {};

// A double click on a digit or a bracket presses it twice; on any other key once.
TEST_P(DoubleClicks, PressDigitsAndBracketsTwice) {
    const DoubleClickCase& row = GetParam();
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        DoubleClick(host, row.control);
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), row.shown);
        EXPECT_EQ(evaluations.calls, static_cast<int>(row.shown.size()));
        EXPECT_EQ(players.played.size(), row.shown.size());
    });
}

INSTANTIATE_TEST_SUITE_P(Keys, DoubleClicks,
                         testing::Values(DoubleClickCase{IDC_DIGIT1 + 4, "55"},
                                         DoubleClickCase{IDC_DIGIT0, "00"},
                                         DoubleClickCase{IDC_OPEN_BRACKET, "(("},
                                         DoubleClickCase{IDC_CLOSE_BRACKET, "))"},
                                         DoubleClickCase{IDC_PLUS, "+"}, DoubleClickCase{IDC_POINT, "."}));

TEST_F(KeypadTest, AfterTheEqualsKeyTheNextKeyStartsANewQuestion) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        for (int key : {IDC_DIGIT1 + 1, int{IDC_MULTIPLY}, IDC_DIGIT1 + 2}) Click(host, key);
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), "6");
        QTest::keyClick(&Field(host, IDC_QUESTION), Qt::Key_Return);
        EXPECT_EQ(Field(host, IDC_QUESTION).GetSel(), (IEdit::Selection{0, 3}));
        Click(host, IDC_DIGIT1 + 6);
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), "7");
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), "7");
    });
}

TEST_F(KeypadTest, EnterOnAFocusedKeyIsTheEqualsKey) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QWidget& five = Key(host, IDC_DIGIT1 + 4);
        five.setFocus();
        QTest::keyClick(&five, Qt::Key_Return);
        EXPECT_EQ(players.played, std::vector<std::string>{ClipPath(SOUND_EQUALS)});
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), "");
    });
}

struct EqualsCase {
    std::string typed;
    std::vector<int> spoken;
    bool recorded;
};

void PrintTo(const EqualsCase& row, std::ostream* out) { *out << "'" << row.typed << "'"; }

class EqualsKey : public KeypadTest, public testing::WithParamInterface<EqualsCase> {};

// "=" speaks "=" and the answer on screen, and records the question only when it has an answer other than 0.
TEST_P(EqualsKey, SpeaksTheAnswerAndRecordsAnsweredQuestions) {
    const EqualsCase& row = GetParam();
    Run([&](CNumivoxDlg& dialog, QtDialogHost& host) {
        QuestionDriver(host).Type(row.typed);
        players.played.clear();  // the typed characters' own key sounds
        Click(host, IDOK);
        FinishSpeaking(dialog);
        std::vector<std::string> spoken;
        for (int token : row.spoken) spoken.push_back(ClipPath(token));
        EXPECT_EQ(players.played, spoken);
        EXPECT_EQ(HistoryEntry(0), row.recorded ? row.typed : "");
        EXPECT_EQ(Field(host, IDC_QUESTION).GetSel(),
                  (IEdit::Selection{0, static_cast<int>(row.typed.size())}));
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
    });
}

INSTANTIATE_TEST_SUITE_P(Questions, EqualsKey,
                         testing::Values(EqualsCase{"12+3", {SOUND_EQUALS, SOUND_1, SOUND_5_STOP}, true},
                                         EqualsCase{"5-5", {SOUND_EQUALS, SOUND_0_STOP}, false},
                                         EqualsCase{"", {SOUND_EQUALS, SOUND_0_STOP}, false},
                                         EqualsCase{"2+", {SOUND_EQUALS, SOUND_0_STOP}, false},
                                         EqualsCase{
                                             "0x(0-1)", {SOUND_EQUALS, SOUND_MINUS, SOUND_0_STOP}, true},
                                         EqualsCase{"1/0", {SOUND_EQUALS}, true}));

TEST_F(KeypadTest, CopyQuestionPutsTheShownQuestionOnTheClipboardAndKeepsTheSelection) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        question.Type("2*3");
        question.Edit().SetSel(1, 2);
        Click(host, IDC_COPY_QUESTION);
        EXPECT_EQ(Clipboard(), "2x3");
        EXPECT_EQ(question.Edit().GetSel(), (IEdit::Selection{1, 2}));
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
    });
}

TEST_F(KeypadTest, CopyAnswerPutsTheAnswerOnTheClipboardAndTheFocusInTheQuestion) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QuestionDriver(host).Type("1/16");
        Click(host, IDC_COPY_ANSWER);
        EXPECT_EQ(Clipboard(), "0.063");
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
        EXPECT_EQ(Field(host, IDC_ANSWER).GetSel(), (IEdit::Selection{0, 0}));
    });
}

TEST_F(KeypadTest, PasteIntoQuestionFiltersOnceAndPutsTheCaretAtTheEnd) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        question.Type("1+");
        question.Edit().SetSel(0, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("2 x 3+"));
        evaluations.calls = 0;
        Click(host, IDC_PASTE_QUESTION);
        EXPECT_EQ(question.Edit().GetWindowText(), "2x3+1+");
        EXPECT_EQ(question.Edit().GetSel(), (IEdit::Selection{6, 6}));
        EXPECT_EQ(evaluations.calls, 1);
    });
}

// The pasted answer stays unfiltered until the question next changes.
TEST_F(KeypadTest, PasteAnswerLeavesInfUntilTheNextChange) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        question.Type("1/0");
        Click(host, IDC_PASTE_ANSWER);
        EXPECT_EQ(question.Edit().GetWindowText(), "inf");
        EXPECT_EQ(question.Edit().GetSel(), (IEdit::Selection{3, 3}));
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), "inf");
        EXPECT_EQ(evaluations.calls, 3);
        question.Type("5");
        EXPECT_EQ(question.Edit().GetWindowText(), "5");
        EXPECT_EQ(question.Edit().GetSel(), (IEdit::Selection{1, 1}));
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), "5");
    });
}

TEST_F(KeypadTest, ClearEmptiesTheQuestionWithoutComputing) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QuestionDriver(host).Type("12");
        Click(host, IDC_CLEAR);
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), "");
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), "0");
        EXPECT_EQ(evaluations.calls, 2);
    });
}

TEST_F(KeypadTest, EscapeChangesNothing) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QuestionDriver(host).Type("12");
        players.opened.clear();  // the typed characters' own key sounds
        QTest::keyClick(&Field(host, IDC_QUESTION), Qt::Key_Escape);
        EXPECT_TRUE(host.isVisible());
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), "12");
        EXPECT_TRUE(players.opened.empty());
    });
}

TEST_F(MainWindowTest, WithSpeakOnInputOffOnlySpeakQuestionAndEqualsSpeak) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QuestionDriver(host).Type("2");
        for (int key : {IDC_DIGIT0, IDC_DIGIT9, IDC_POINT, IDC_OPEN_BRACKET, IDC_PLUS, IDC_MULTIPLY,
                        IDC_CLEAR, IDC_COPY_QUESTION, IDC_COPY_ANSWER, IDC_PASTE_QUESTION, IDC_PASTE_ANSWER})
            Click(host, key);
        DoubleClick(host, IDC_DIGIT1);
        EXPECT_TRUE(players.opened.empty());
        Click(host, IDC_SPEAK_QUESTION);
        Click(host, IDOK);
        EXPECT_EQ(players.played, (std::vector<std::string>{ClipPath(SOUND_0), ClipPath(SOUND_EQUALS)}));
    });
}

}  // namespace
