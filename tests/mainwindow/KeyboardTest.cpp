/*
 * Sends synthetic key events to the main window's question field and checks what each key does:
 * the question and answer text, the clips recorded by players, the clipboard, and the caption of
 * any dialog that opened. Every test runs its body through the MainWindowTest fixture's Run, which
 * hands over the dialog and its host. KeyboardTest turns Speak On Input on and points
 * g_strProgramFolder at a temporary folder that holds a help page. The rows show that a letter's
 * action follows the character the layout produced, not the key code, and that Shift, Ctrl or Alt
 * turn it off. The history tests seed two profile entries and pick one in the dialog that t opens.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "answer/History.h"
#include "framework/ProgramFolder.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/profile/TempFolder.h"

namespace {

// One key as the window system delivers it to the question field: its code, the text the layout made of it,
// the modifiers held, and how many times it arrives (the later ones as auto-repeats).
struct Keystroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int times = 1;
};

// Sends a press and a release for each time. Every pair after the first is flagged as auto-repeat,
// which is how a held key reaches the field.
void Press(QWidget& field, const Keystroke& stroke) {
    for (int time = 0; time < stroke.times; ++time) {
        QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text, time > 0);
        QApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text, time > 0);
        QApplication::sendEvent(&field, &release);
    }
}

// The keys with speaking on and a help page to open.
class KeyboardTest : public MainWindowTest {
protected:
    // The folder path is given a trailing slash. The folder gets Help/Welcome.htm, so the help key
    // and button have a page to open.
    void SetUp() override {
        profile.WriteProfileInt("Preferences", "Speak On Input", 1);
        g_strProgramFolder = help.Path().string() + "/";
        std::filesystem::create_directories(help / "Help");
        std::ofstream(help / "Help" / "Welcome.htm") << "<html><body>Welcome</body></html>";
    }

    // A member, so the help page stays on disk for the whole test.
    TempFolder help;
};

// What one keystroke in the question does: the question and answer after it, the clips it played, the
// clipboard, and the dialog it opened.
struct KeyCase {
    std::string name;
    std::string typedBefore;
    Keystroke stroke;
    std::string question;
    std::string answer;
    std::vector<int> sounds;
    std::string clipboard = "9";  // what the clipboard held before
    std::optional<std::string> dialog = std::nullopt;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class KeyMap : public KeyboardTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMap, PlaysTheKeySoundOrRunsTheActionThenTheFieldTakesTheKey) {
    const KeyCase& row = GetParam();
    Run([&](CNumivoxDlg& dialog, QtDialogHost& host) {
        QtEdit& question = Field(host, IDC_QUESTION);
        QuestionDriver(host).Type(row.typedBefore);
        // Each row starts with 9 on the clipboard. The paste rows then have a known value, and a
        // copy shows as a change from 9.
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        // Drops the clips of the characters typed before, so only the key under test is compared.
        players.played.clear();
        // Any dialog the key opens is closed at once, and its caption is left in opened for the
        // check below.
        CloseDialogsThatOpen(host);

        Press(question, row.stroke);
        // Lets queued speech run out, so a spoken question such as 12 from o is all in played
        // before the comparison.
        FinishSpeaking(dialog);

        // These checks run after FinishSpeaking, so the field's final text is compared, after the
        // key's action and the character's own handling.
        EXPECT_EQ(question.GetWindowText(), row.question);
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), row.answer);
        std::vector<std::string> clips;
        for (int sound : row.sounds) clips.push_back(ClipPath(sound));
        EXPECT_EQ(players.played, clips);
        EXPECT_EQ(Clipboard(), row.clipboard);
        EXPECT_EQ(opened, row.dialog);
    });
}

// Worked rows. With 12+3, whose answer is 15, q empties the question and the answer shows 0. With
// 1+ and 9 on the clipboard, y pastes to give 1+9, answer 10. u and space replace 2x3 with its
// answer 6. x types the multiply sign silently, while * plays its clip. A keypad key that yields
// no text, Left without Num Lock, types nothing. A keypad comma becomes the point, but the main
// keyboard's comma is dropped.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMap,
    testing::Values(
        KeyCase{"qClears", "12+3", {Qt::Key_Q, "q"}, "", "0", {SOUND_CLEAR}},
        KeyCase{"ShiftQRunsNothing", "12+3", {Qt::Key_Q, "Q", Qt::ShiftModifier}, "12+3", "15", {}},
        KeyCase{"CtrlQRunsNothing", "12+3", {Qt::Key_Q, "\x11", Qt::ControlModifier}, "12+3", "15", {}},
        KeyCase{"AltQRunsNothing", "12+3", {Qt::Key_Q, "q", Qt::AltModifier}, "12+3", "15", {}},
        KeyCase{"wCopiesTheQuestion", "7-2", {Qt::Key_W, "w"}, "7-2", "5", {SOUND_COPY_Q}, "7-2"},
        KeyCase{"eCopiesTheAnswer", "7-2", {Qt::Key_E, "e"}, "7-2", "5", {SOUND_COPY_A}, "5"},
        KeyCase{"yPastesIntoTheQuestion", "1+", {Qt::Key_Y, "y"}, "1+9", "10", {SOUND_PASTE_TO_Q}},
        KeyCase{"uPastesTheAnswer", "2x3", {Qt::Key_U, "u"}, "6", "6", {SOUND_PASTE_A_TO_Q}},
        KeyCase{"SpacePastesTheAnswer", "2x3", {Qt::Key_Space, " "}, "6", "6", {SOUND_PASTE_A_TO_Q}},
        KeyCase{"oSpeaksTheQuestionAsItWas", "12", {Qt::Key_O, "o"}, "12", "12", {SOUND_1, SOUND_2_STOP}},
        KeyCase{"DigitSoundsFalling", "", {Qt::Key_4, "4"}, "4", "4", {SOUND_4_STOP}},
        KeyCase{"KeypadDigitSoundsWhenItMakesADigit",
                "1",
                {Qt::Key_5, "5", Qt::KeypadModifier},
                "15",
                "15",
                {SOUND_5_STOP}},
        KeyCase{
            "KeypadWithoutNumLockMakesNoDigit", "1", {Qt::Key_Left, "", Qt::KeypadModifier}, "1", "1", {}},
        KeyCase{"xPlaysNothing", "2", {Qt::Key_X, "x"}, "2x", "0", {}},
        KeyCase{"StarPlaysMultiply", "2", {Qt::Key_Asterisk, "*"}, "2x", "0", {SOUND_MULTIPLY}},
        KeyCase{"Brackets", "", {Qt::Key_ParenLeft, "("}, "(", "0", {SOUND_OPEN_BRACKET}},
        KeyCase{"PointSounds", "1", {Qt::Key_Period, "."}, "1.", "1", {SOUND_POINT}},
        // The number pad's decimal key as Qt gives its keysyms: KP_Decimal, and KP_Separator, a comma on a
        // German layout.
        KeyCase{"KeypadDecimalTypesThePoint",
                "1",
                {Qt::Key_Period, ".", Qt::KeypadModifier},
                "1.",
                "1",
                {SOUND_POINT}},
        KeyCase{"KeypadSeparatorTypesThePoint",
                "1",
                {Qt::Key_Comma, ",", Qt::KeypadModifier},
                "1.",
                "1",
                {SOUND_POINT}},
        KeyCase{"MainKeyboardCommaIsDropped", "1", {Qt::Key_Comma, ","}, "1", "1", {}},
        KeyCase{"HeldDigitRepeats",
                "",
                {Qt::Key_7, "7", Qt::NoModifier, 3},
                "777",
                "777",
                {SOUND_7_STOP, SOUND_7_STOP, SOUND_7_STOP}},
        KeyCase{"HeldLetterRepeats",
                "1",
                {Qt::Key_W, "w", Qt::NoModifier, 2},
                "1",
                "1",
                {SOUND_COPY_Q, SOUND_COPY_Q},
                "1"},
        KeyCase{"DeadKeyRunsNothing", "12", {Qt::Key_Dead_Acute, ""}, "12", "12", {}},
        KeyCase{"TwoCharactersRunNothing", "1", {Qt::Key_unknown, "23"}, "123", "123", {}},
        KeyCase{"OtherLetterRunsNothing", "12", {Qt::Key_Z, "z"}, "12", "12", {}},
        KeyCase{
            "TheLayoutsCharacterCountsNotTheKey", "1+", {Qt::Key_Z, "y"}, "1+9", "10", {SOUND_PASTE_TO_Q}},
        KeyCase{"tOpensTheHistory",
                "12",
                {Qt::Key_T, "t"},
                "12",
                "12",
                {SOUND_HISTORY},
                "9",
                "Numivox Question History"},
        KeyCase{"rOpensTheHelp", "12", {Qt::Key_R, "r"}, "12", "12", {SOUND_HELP}, "9", "Numivox Help"}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// With the whole question selected, Ctrl+C copies it through the field. No clip plays and the text
// stays, so no letter action runs for the c key.
TEST_F(KeyboardTest, CtrlCCopiesWithoutAnAction) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QtEdit& question = Field(host, IDC_QUESTION);
        QuestionDriver(host).Type("12+3");
        question.SetSel(0, -1);
        players.played.clear();
        QTest::keyClick(&question, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), "12+3");
        EXPECT_EQ(question.GetWindowText(), "12+3");
        EXPECT_TRUE(players.played.empty());
    });
}

// The preferences key plays its sound, and the letter does not stay in the question.
TEST_F(KeyboardTest, iRunsThePreferences) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QtEdit& question = Field(host, IDC_QUESTION);
        QuestionDriver(host).Type("12");
        players.played.clear();
        CloseDialogsThatOpen(host);
        // The dialog i opens is closed at once. The letter must not be left in the question
        // afterwards.
        Press(question, {Qt::Key_I, "i"});
        EXPECT_EQ(players.played, std::vector<std::string>{ClipPath(SOUND_PREF_CONV)});
        EXPECT_EQ(question.GetWindowText(), "12");
    });
}

// A dialog that a key opens runs before the key's character reaches the question.
TEST_F(KeyboardTest, TheDialogRunsBeforeTheCharacterReachesTheField) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QuestionDriver(host).Type("12");
        CloseDialogsThatOpen(host);
        Press(Field(host, IDC_QUESTION), {Qt::Key_T, "t"});
        EXPECT_EQ(opened, "Numivox Question History");
        // questionMeanwhile holds the question as it was while the dialog ran. 12 without a t
        // shows the character had not arrived yet.
        EXPECT_EQ(questionMeanwhile, "12");
    });
}

// What the user does in the history dialog opened with 't', and what the question and answer then are.
struct HistoryPickCase {
    std::string name;
    // Runs while the history dialog is open and acts on it as a user would.
    std::function<void(QtDialogHost&)> inDialog;
    std::string question;
    std::string answer;
};

void PrintTo(const HistoryPickCase& row, std::ostream* out) { *out << row.name; }

class HistoryPick : public KeyboardTest, public testing::WithParamInterface<HistoryPickCase> {};

// The list shows "10/4" above "2x3"; a pick becomes the question, with its answer computed and not spoken.
TEST_P(HistoryPick, ThePickedEntryBecomesTheQuestion) {
    const HistoryPickCase& row = GetParam();
    // Only slots 0 and 1 are seeded. Slot 2 must still be empty at the end, so neither opening the
    // history nor a pick may record a question.
    profile.WriteProfileString(HISTORY_SECTION, HistoryEntryKey(0), "2x3");
    profile.WriteProfileString(HISTORY_SECTION, HistoryEntryKey(1), "10/4");
    Run([&](CNumivoxDlg& dialog, QtDialogHost& host) {
        QtEdit& question = Field(host, IDC_QUESTION);
        // 5+5 is the question before the dialog, and the NothingPicked row expects it back
        // unchanged with answer 10.
        QuestionDriver(host).Type("5+5");
        players.played.clear();
        WhenADialogOpens(row.inDialog);
        Press(question, {Qt::Key_T, "t"});
        FinishSpeaking(dialog);
        EXPECT_EQ(question.GetWindowText(), row.question);
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), row.answer);
        // After the pick the caret sits at the end of the new question, with nothing selected.
        EXPECT_EQ(question.GetSel(), (IEdit::Selection{static_cast<int>(row.question.size()),
                                                       static_cast<int>(row.question.size())}));
        // Focus returns to the question once the dialog has closed.
        EXPECT_EQ(host.focusWidget(), &question);
        EXPECT_EQ(players.played, std::vector<std::string>{ClipPath(SOUND_HISTORY)});
    });
    EXPECT_EQ(profile.GetProfileString(HISTORY_SECTION, HistoryEntryKey(2)), "");
}

// The history dialog's list box as a widget, so that QTest can send keys to it.
QWidget& HistoryList(QtDialogHost& dialog) {
    return *dynamic_cast<QWidget*>(dialog.ListBox(IDC_HISTORY_LIST));
}

// Two Downs and Return pick the second row, 2x3, whose answer is 6. One Down and Escape still
// leaves 10/4, answer 2.5, as the question. Closing the dialog without touching it keeps 5+5 and
// 10.
INSTANTIATE_TEST_SUITE_P(
    Picks, HistoryPick,
    testing::Values(HistoryPickCase{"ArrowKeysAndOk",
                                    [](QtDialogHost& dialog) {
                                        QTest::keyClick(&HistoryList(dialog), Qt::Key_Down);
                                        QTest::keyClick(&HistoryList(dialog), Qt::Key_Down);
                                        QTest::keyClick(&HistoryList(dialog), Qt::Key_Return);
                                    },
                                    "2x3", "6"},
                    HistoryPickCase{"ClickThenEsc",
                                    [](QtDialogHost& dialog) {
                                        QTest::keyClick(&HistoryList(dialog), Qt::Key_Down);
                                        QTest::keyClick(&HistoryList(dialog), Qt::Key_Escape);
                                    },
                                    "10/4", "2.5"},
                    HistoryPickCase{"NothingPicked", [](QtDialogHost& dialog) { dialog.close(); }, "5+5",
                                    "10"}),
    [](const testing::TestParamInfo<HistoryPickCase>& info) { return info.param.name; });

// The buttons that open a dialog play their key sound first, and only while "Speak On Input" is on.
struct DialogButtonCase {
    // The button's control ID, the caption of the dialog it opens, its clip, and whether Speak On
    // Input is on.
    int control;
    std::string caption;
    int sound;
    bool speakOnInput;
};

// Names a row by its caption and by whether speaking is on, since each caption appears in two
// rows.
void PrintTo(const DialogButtonCase& row, std::ostream* out) {
    *out << row.caption << (row.speakOnInput ? " speaking" : " silent");
}

class DialogButtons : public KeyboardTest, public testing::WithParamInterface<DialogButtonCase> {};

TEST_P(DialogButtons, OpenTheirDialogAfterTheirKeySound) {
    const DialogButtonCase& row = GetParam();
    // Overrides the 1 that KeyboardTest::SetUp wrote, since SetUp runs before this body.
    profile.WriteProfileInt("Preferences", "Speak On Input", row.speakOnInput ? 1 : 0);
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        CloseDialogsThatOpen(host);
        Click(host, row.control);
        EXPECT_EQ(opened, row.caption);
        const std::vector<std::string> sounds = {ClipPath(row.sound)};
        // With speaking off the button still opens its dialog, but no clip plays at all.
        EXPECT_EQ(players.played, row.speakOnInput ? sounds : std::vector<std::string>{});
        // Clicking the button must leave the focus back in the question once its dialog is closed.
        EXPECT_EQ(host.focusWidget(), &Field(host, IDC_QUESTION));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DialogButtons,
    testing::Values(DialogButtonCase{IDC_HISTORY, "Numivox Question History", SOUND_HISTORY, true},
                    DialogButtonCase{IDC_HISTORY, "Numivox Question History", SOUND_HISTORY, false},
                    DialogButtonCase{IDC_HELP, "Numivox Help", SOUND_HELP, true},
                    DialogButtonCase{IDC_HELP, "Numivox Help", SOUND_HELP, false}));

TEST_F(KeyboardTest, TheTrayMenusHelpCommandOpensTheHelp) {
    Run([&](CNumivoxDlg& dialog, QtDialogHost& host) {
        CloseDialogsThatOpen(host);
        // The tray's help command goes straight to OnCommand, with 0 as its second argument. It
        // must open the same dialog as the r key and the Help button.
        dialog.OnCommand(ID_TRAY_HELP, 0);
        EXPECT_EQ(opened, "Numivox Help");
    });
}

}  // namespace
