/*
 * Tests the main window's on-screen keys and the equals, copy, paste and clear behaviour behind
 * them. KeypadTest turns Speak On Input on and reads history slots back from the profile. Now
 * takes a snapshot of the question text and selection, the answer and the clipboard as a Visible,
 * so a single comparison covers all four. The KeyRows table gives each key's picture strip, tip,
 * outcome and clips from the same 6/4 start. The Keys test hooks players.onOpen to capture the
 * screen at the first clip, which shows whether the key's sound came before or after its action.
 * Further tests cover double clicks, where focus ends up, and how many evaluations an action
 * costs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "answer/History.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

class KeypadTest : public MainWindowTest {
protected:
    // Speaking must be on for the Before and After sound checks. The last test uses plain
    // MainWindowTest to run with it off.
    void SetUp() override { profile.WriteProfileInt("Preferences", "Speak On Input", 1); }

    // Reads a history slot from the profile. An unrecorded slot is expected to read as an empty
    // string.
    std::string HistoryEntry(int slot) const {
        return profile.GetProfileString(HISTORY_SECTION, HistoryEntryKey(slot));
    }
};

// What the user sees and what is on the clipboard.
struct Visible {
    std::string question;
    IEdit::Selection selection;
    std::string answer;
    std::string clipboard;
    // The defaulted equality compares all four fields, which the EXPECT_EQ and ASSERT_EQ on
    // snapshots rely on.
    bool operator==(const Visible&) const = default;
};

// Lets gtest print a snapshot in full when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Visible& seen) {
    return out << "question '" << seen.question << "' [" << seen.selection.start << ',' << seen.selection.end
               << "], answer '" << seen.answer << "', clipboard '" << seen.clipboard << "'";
}

// The clipboard is read through Qt's global clipboard, so the snapshot sees whatever a key's
// action put there.
Visible Now(QtDialogHost& host) {
    QtEdit& question = *dynamic_cast<QtEdit*>(host.Edit(IDC_QUESTION));
    return {question.GetWindowText(), question.GetSel(), host.Edit(IDC_ANSWER)->GetWindowText(),
            QGuiApplication::clipboard()->text().toStdString()};
}

// When a key's own sound plays: before its action changes anything, once it has finished, or never (the keys
// that speak a text).
enum class KeySound { Before, After, None };

// The 27 keys of the main window. Each is clicked with the question 6/4 on screen, the caret after the 6 and
// 7 on the clipboard; after shows the outcome and heard the clips played, the key's sound or the spoken text.
struct KeyRow {
    int control;
    // The number of the key's picture, loaded by ShownStrip as :/res/bitmaps/<number>.png.
    unsigned bitmap;
    const char* tooltip;
    Visible after;
    std::vector<int> heard;
    // Checked against the capture taken at the first clip, and skipped for None.
    KeySound when;
    // The caption of the dialog the key opens, which the test closes at once.
    std::optional<std::string> opens = std::nullopt;
};

void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.tooltip; }

// Every row starts here: 6/4 with the caret after the 6 (selection 1,1), answer 1.5 and 7 on the
// clipboard. Keys that only speak or open a dialog must leave it unchanged.
const Visible kUntouched{"6/4", {1, 1}, "1.5", "7"};

// Inserting c at the caret leaves question, the caret after c, and answer.
Visible Inserted(const char* question, const char* answer) { return {question, {2, 2}, answer, "7"}; }

// A function-local static, so the suite's parameters and ShownStrip's search use one table. Worked
// rows: Zero inserts at the caret, giving 60/4 with answer 15. Open Bracket gives 6(/4, which
// shows 0. Paste into Question inserts the 7 as 67/4 and moves the caret to the end, 4. Paste
// Answer replaces the question with 1.5, caret 3. Speak Answer selects the whole question, 0 to 3.
const std::vector<KeyRow>& KeyRows() {
    static const std::vector<KeyRow> rows = {
        {IDC_DIGIT0, 133, "Zero", Inserted("60/4", "15"), {SOUND_0_STOP}, KeySound::After},
        {IDC_DIGIT1, 134, "One", Inserted("61/4", "15.25"), {SOUND_1_STOP}, KeySound::After},
        {IDC_DIGIT1 + 1, 135, "Two", Inserted("62/4", "15.5"), {SOUND_2_STOP}, KeySound::After},
        {IDC_DIGIT1 + 2, 136, "Three", Inserted("63/4", "15.75"), {SOUND_3_STOP}, KeySound::After},
        {IDC_DIGIT1 + 3, 137, "Four", Inserted("64/4", "16"), {SOUND_4_STOP}, KeySound::After},
        {IDC_DIGIT1 + 4, 138, "Five", Inserted("65/4", "16.25"), {SOUND_5_STOP}, KeySound::After},
        {IDC_DIGIT1 + 5, 139, "Six", Inserted("66/4", "16.5"), {SOUND_6_STOP}, KeySound::After},
        {IDC_DIGIT1 + 6, 140, "Seven", Inserted("67/4", "16.75"), {SOUND_7_STOP}, KeySound::After},
        {IDC_DIGIT1 + 7, 141, "Eight", Inserted("68/4", "17"), {SOUND_8_STOP}, KeySound::After},
        {IDC_DIGIT9, 142, "Nine", Inserted("69/4", "17.25"), {SOUND_9_STOP}, KeySound::After},
        {IDC_POINT, 703, "Decimal Point", Inserted("6./4", "1.5"), {SOUND_POINT}, KeySound::After},
        {IDC_OPEN_BRACKET, 156, "Open Bracket", Inserted("6(/4", "0"), {SOUND_OPEN_BRACKET}, KeySound::After},
        {IDC_CLOSE_BRACKET,
         155,
         "Close Bracket",
         Inserted("6)/4", "0"),
         {SOUND_CLOSE_BRACKET},
         KeySound::After},
        {IDC_PLUS, 153, "Plus", Inserted("6+/4", "0"), {SOUND_PLUS}, KeySound::After},
        {IDC_MINUS, 149, "Minus", Inserted("6-/4", "0"), {SOUND_MINUS}, KeySound::After},
        {IDC_MULTIPLY, 150, "Multiply", Inserted("6x/4", "0"), {SOUND_MULTIPLY}, KeySound::After},
        {IDC_DIVIDE, 146, "Divide", Inserted("6//4", "0"), {SOUND_DIVIDE}, KeySound::After},
        {IDC_CLEAR, 143, "Clear", {"", {0, 0}, "0", "7"}, {SOUND_CLEAR}, KeySound::After},
        {IDC_COPY_QUESTION,
         144,
         "Copy Question",
         {"6/4", {1, 1}, "1.5", "6/4"},
         {SOUND_COPY_Q},
         KeySound::Before},
        {IDC_COPY_ANSWER,
         145,
         "Copy Answer",
         {"6/4", {1, 1}, "1.5", "1.5"},
         {SOUND_COPY_A},
         KeySound::Before},
        {IDC_PASTE_QUESTION,
         151,
         "Paste into Question",
         {"67/4", {4, 4}, "16.75", "7"},
         {SOUND_PASTE_TO_Q},
         KeySound::Before},
        {IDC_PASTE_ANSWER,
         166,
         "Paste Answer into Question (press SPACE)",
         {"1.5", {3, 3}, "1.5", "7"},
         {SOUND_PASTE_A_TO_Q},
         KeySound::Before},
        {IDC_SPEAK_QUESTION,
         157,
         "Speak Question",
         kUntouched,
         {SOUND_6, SOUND_DIVIDE, SOUND_4_STOP},
         KeySound::None},
        {IDOK,
         154,
         "Speak Answer",
         {"6/4", {0, 3}, "1.5", "7"},
         {SOUND_EQUALS, SOUND_1, SOUND_POINT, SOUND_5_STOP},
         KeySound::None},
        {IDC_HISTORY,
         148,
         "Question History",
         kUntouched,
         {SOUND_HISTORY},
         KeySound::Before,
         "Numivox Question History"},
        {IDC_PREFERENCES,
         132,
         "Preferences and Conversions",
         kUntouched,
         {SOUND_PREF_CONV},
         KeySound::Before,
         "Numivox Preferences and Conversions"},
        {IDC_HELP, 147, "Help", kUntouched, {SOUND_HELP}, KeySound::Before, "Numivox Help"},
    };
    return rows;
}

// The strip whose normal frame a key shows: the one that differs from it in the fewest pixels inside the
// key's 3-D frame, where a pixel of the strip's mask colour stands for the key's face (of that colour too).
unsigned ShownStrip(QWidget& key) {
    // Grabs the key as drawn and converts it to RGB32, so its pixels compare directly with the
    // strip's.
    const QImage shown = key.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Shrinks the key's rectangle by 2 pixels on each side, so the 3-D frame is left out of the
    // count.
    const QRect inside = shown.rect().adjusted(2, 2, -2, -2);
    unsigned closest = 0;
    // A value of -1 marks that no strip has been scored yet.
    long fewest = -1;
    for (const KeyRow& row : KeyRows()) {
        const QImage strip = QImage(QStringLiteral(":/res/bitmaps/%1.png").arg(row.bitmap))
                                 .convertToFormat(QImage::Format_RGB32);
        // Each picture holds three frames side by side. x runs only over the first third, the
        // normal frame.
        const int width = strip.width() / 3, height = strip.height();
        // Centred as Windows centres, rounding an odd free space down (towards the top left).
        const int left = (shown.width() - width) >> 1, top = (shown.height() - height) >> 1;
        long differences = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Strip pixels that land outside the inner rectangle, on the frame or off the key,
                // are not counted.
                if (inside.contains(left + x, top + y) && shown.pixel(left + x, top + y) != strip.pixel(x, y))
                    ++differences;
            }
        }
        // The comparison is strict, so on a tie the earlier row in the table is kept.
        if (fewest < 0 || differences < fewest) {
            fewest = differences;
            closest = row.bitmap;
        }
    }
    // Only an exact match names a strip. Any difference at all returns 0, which is no row's
    // bitmap, so the check fails.
    return fewest == 0 ? closest : 0;
}

class Keys : public KeypadTest, public testing::WithParamInterface<KeyRow> {};

TEST_P(Keys, ShowTheirPictureAndTipAreNamedAndActWithTheirSound) {
    const KeyRow& row = GetParam();
    Run([&](CNumivoxDlg& dialog, QtDialogHost& host) {
        QWidget& key = Key(host, row.control);
        // The key must show its own picture, and its tooltip doubles as the accessible name a
        // screen reader reads.
        EXPECT_EQ(ShownStrip(key), row.bitmap);
        EXPECT_EQ(key.toolTip().toStdString(), row.tooltip);
        EXPECT_EQ(AccessibleName(key), row.tooltip);

        FieldDriver question = QuestionDriver(host);
        question.Type("6/4");
        question.Edit().SetSel(1, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        // players.played holds clips that were heard, and it is compared once speech has finished.
        players.played.clear();  // the typed characters' own key sounds
        const Visible before = Now(host);
        // ASSERT stops the row if typing did not reach the shared start, since every later
        // expectation is measured from it.
        ASSERT_EQ(before, kUntouched);
        std::optional<Visible> atFirstSound;
        // The hook runs as each clip is opened, and only the first capture is kept: the screen at
        // the key's own sound.
        players.onOpen = [&](const std::string&) {
            if (!atFirstSound) atFirstSound = Now(host);
        };

        CloseDialogsThatOpen(host);
        Click(host, row.control);

        // opened holds the caption of the dialog the key opened and closed. Rows that open nothing
        // expect nullopt.
        EXPECT_EQ(opened, row.opens);
        EXPECT_EQ(Now(host), row.after);
        // Offscreen, nothing activates the window again after a dialog: its focus widget is what counts.
        EXPECT_EQ(host.focusWidget(), &Field(host, IDC_QUESTION));
        // Keys that speak a text have no sound of their own to time, so their capture is not
        // checked.
        if (row.when != KeySound::None) {
            EXPECT_EQ(atFirstSound, row.when == KeySound::Before ? before : row.after);
        }
        // Runs after the state checks, so the first-clip capture was taken during the click
        // itself. Afterwards played holds every clip of a spoken text.
        FinishSpeaking(dialog);
        std::vector<std::string> heard;
        for (int token : row.heard) heard.push_back(ClipPath(token));
        EXPECT_EQ(players.played, heard);
    });
}

// No name generator is given, so gtest numbers the instances. PrintTo only labels the parameter
// with its tip.
INSTANTIATE_TEST_SUITE_P(MainWindow, Keys, testing::ValuesIn(KeyRows()));

struct DoubleClickCase {
    int control;
    std::string shown;
    // The clips expected: one per press of the key.
    std::vector<int> heard;
};

void PrintTo(const DoubleClickCase& row, std::ostream* out) { *out << row.shown; }

class DoubleClicks : public KeypadTest, public testing::WithParamInterface<DoubleClickCase> {};

// A double click on a digit or a bracket presses that same key twice; on any other key once.
TEST_P(DoubleClicks, PressDigitsAndBracketsTwice) {
    const DoubleClickCase& row = GetParam();
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        DoubleClick(host, row.control);
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), row.shown);
        // One evaluation per character typed, so 00 costs two and + costs one.
        EXPECT_EQ(evaluations.calls, static_cast<int>(row.shown.size()));
        std::vector<std::string> heard;
        for (int token : row.heard) heard.push_back(ClipPath(token));
        EXPECT_EQ(players.played, heard);
    });
}

// Plus and the point show the once-only rule. Every other key is left out here, and its single
// press is checked by DoubleClickThenType.
INSTANTIATE_TEST_SUITE_P(
    Keys, DoubleClicks,
    testing::Values(DoubleClickCase{IDC_DIGIT0, "00", {SOUND_0_STOP, SOUND_0_STOP}},
                    DoubleClickCase{IDC_DIGIT1, "11", {SOUND_1_STOP, SOUND_1_STOP}},
                    DoubleClickCase{IDC_DIGIT1 + 1, "22", {SOUND_2_STOP, SOUND_2_STOP}},
                    DoubleClickCase{IDC_DIGIT1 + 2, "33", {SOUND_3_STOP, SOUND_3_STOP}},
                    DoubleClickCase{IDC_DIGIT1 + 3, "44", {SOUND_4_STOP, SOUND_4_STOP}},
                    DoubleClickCase{IDC_DIGIT1 + 4, "55", {SOUND_5_STOP, SOUND_5_STOP}},
                    DoubleClickCase{IDC_DIGIT1 + 5, "66", {SOUND_6_STOP, SOUND_6_STOP}},
                    DoubleClickCase{IDC_DIGIT1 + 6, "77", {SOUND_7_STOP, SOUND_7_STOP}},
                    DoubleClickCase{IDC_DIGIT1 + 7, "88", {SOUND_8_STOP, SOUND_8_STOP}},
                    DoubleClickCase{IDC_DIGIT9, "99", {SOUND_9_STOP, SOUND_9_STOP}},
                    DoubleClickCase{IDC_OPEN_BRACKET, "((", {SOUND_OPEN_BRACKET, SOUND_OPEN_BRACKET}},
                    DoubleClickCase{IDC_CLOSE_BRACKET, "))", {SOUND_CLOSE_BRACKET, SOUND_CLOSE_BRACKET}},
                    DoubleClickCase{IDC_PLUS, "+", {SOUND_PLUS}},
                    DoubleClickCase{IDC_POINT, ".", {SOUND_POINT}}));

// A key double-clicked with the question 6 on screen and 7 on the clipboard; then 3 and e (copy the answer)
// are typed. The second click of a double click never takes the focus, nor does a click of the middle
// button, which presses no key, so both keys reach the question.
struct DoubleClickThenTypeCase {
    int control;
    const char* name;
    std::string question;
    std::string clipboard;  // the answer to the question, copied by e
    // The button used for the double click. Only the middle-button row changes it.
    Qt::MouseButton button = Qt::LeftButton;
};

void PrintTo(const DoubleClickThenTypeCase& row, std::ostream* out) { *out << row.name; }

class DoubleClickThenType : public KeypadTest, public testing::WithParamInterface<DoubleClickThenTypeCase> {};

TEST_P(DoubleClickThenType, TheTypedKeysReachTheQuestion) {
    const DoubleClickThenTypeCase& row = GetParam();
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QuestionDriver(host).Type("6");
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        CloseDialogsThatOpen(host);
        // The button is passed through, so the middle-button row double-clicks Zero without
        // pressing it.
        DoubleClick(host, row.control, row.button);
        // The two keys below are sent to the window and reach whichever widget has focus, so focus
        // must be back in the question first.
        EXPECT_EQ(host.focusWidget(), &Field(host, IDC_QUESTION));
        QTest::keyClick(host.windowHandle(), '3');
        QTest::keyClick(host.windowHandle(), 'e');
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), row.question);
        EXPECT_EQ(Clipboard(), row.clipboard);
    });
}

// Traced from 6: Zero twice gives 600, 3 makes 6003, and e copies its answer. Point types once,
// giving 6.3. Equals selects the question, so 3 replaces it. Clear empties it, leaving 3. Paste
// into Question inserts the 7, making 673. Plus gives 6+3, and e copies its answer, 9. The bracket
// rows give an answer of 0. The middle-button row types nothing from the key, so 63.
INSTANTIATE_TEST_SUITE_P(
    AllKeys, DoubleClickThenType,
    testing::Values(DoubleClickThenTypeCase{IDC_DIGIT0, "Zero", "6003", "6003"},
                    DoubleClickThenTypeCase{IDC_DIGIT1, "One", "6113", "6113"},
                    DoubleClickThenTypeCase{IDC_DIGIT1 + 1, "Two", "6223", "6223"},
                    DoubleClickThenTypeCase{IDC_DIGIT1 + 2, "Three", "6333", "6333"},
                    DoubleClickThenTypeCase{IDC_DIGIT1 + 3, "Four", "6443", "6443"},
                    DoubleClickThenTypeCase{IDC_DIGIT1 + 4, "Five", "6553", "6553"},
                    DoubleClickThenTypeCase{IDC_DIGIT1 + 5, "Six", "6663", "6663"},
                    DoubleClickThenTypeCase{IDC_DIGIT1 + 6, "Seven", "6773", "6773"},
                    DoubleClickThenTypeCase{IDC_DIGIT1 + 7, "Eight", "6883", "6883"},
                    DoubleClickThenTypeCase{IDC_DIGIT9, "Nine", "6993", "6993"},
                    DoubleClickThenTypeCase{IDC_POINT, "Point", "6.3", "6.3"},
                    DoubleClickThenTypeCase{IDC_OPEN_BRACKET, "OpenBracket", "6((3", "0"},
                    DoubleClickThenTypeCase{IDC_CLOSE_BRACKET, "CloseBracket", "6))3", "0"},
                    DoubleClickThenTypeCase{IDC_PLUS, "Plus", "6+3", "9"},
                    DoubleClickThenTypeCase{IDC_MINUS, "Minus", "6-3", "3"},
                    DoubleClickThenTypeCase{IDC_MULTIPLY, "Multiply", "6x3", "18"},
                    DoubleClickThenTypeCase{IDC_DIVIDE, "Divide", "6/3", "2"},
                    DoubleClickThenTypeCase{IDC_CLEAR, "Clear", "3", "3"},
                    DoubleClickThenTypeCase{IDC_COPY_QUESTION, "CopyQuestion", "63", "63"},
                    DoubleClickThenTypeCase{IDC_COPY_ANSWER, "CopyAnswer", "63", "63"},
                    DoubleClickThenTypeCase{IDC_PASTE_QUESTION, "PasteIntoQuestion", "673", "673"},
                    DoubleClickThenTypeCase{IDC_PASTE_ANSWER, "PasteAnswer", "63", "63"},
                    DoubleClickThenTypeCase{IDC_SPEAK_QUESTION, "SpeakQuestion", "63", "63"},
                    DoubleClickThenTypeCase{IDOK, "Equals", "3", "3"},
                    DoubleClickThenTypeCase{IDC_HISTORY, "History", "63", "63"},
                    DoubleClickThenTypeCase{IDC_PREFERENCES, "Preferences", "63", "63"},
                    DoubleClickThenTypeCase{IDC_HELP, "Help", "63", "63"},
                    DoubleClickThenTypeCase{IDC_DIGIT0, "ZeroMiddleButton", "63", "63", Qt::MiddleButton}),
    [](const testing::TestParamInfo<DoubleClickThenTypeCase>& info) { return info.param.name; });

TEST_F(KeypadTest, AfterTheEqualsKeyTheNextKeyStartsANewQuestion) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        // int{} makes all three list elements int, so the initializer list deduces one type.
        // Clicking 2, multiply and 3 gives 2x3, whose answer is 6.
        for (int key : {IDC_DIGIT1 + 1, int{IDC_MULTIPLY}, IDC_DIGIT1 + 2}) Click(host, key);
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), "6");
        // Return in the question acts as equals and selects the whole question, 0 to 3. The next
        // key, 7, therefore replaces it instead of being appended.
        QTest::keyClick(&Field(host, IDC_QUESTION), Qt::Key_Return);
        EXPECT_EQ(Field(host, IDC_QUESTION).GetSel(), (IEdit::Selection{0, 3}));
        Click(host, IDC_DIGIT1 + 6);
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), "7");
        EXPECT_EQ(Field(host, IDC_ANSWER).GetWindowText(), "7");
    });
}

// Return on a focused key presses equals, not that key. Only the equals clip plays, and no 5
// reaches the empty question.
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
    // Whether history slot 0 should hold the typed question afterwards.
    bool recorded;
};

// Quotes the typed text, so the empty row prints as '' and not as nothing.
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
        // After equals the whole question is selected, 0 to its length, and for an empty question
        // that is 0 to 0.
        EXPECT_EQ(Field(host, IDC_QUESTION).GetSel(),
                  (IEdit::Selection{0, static_cast<int>(row.typed.size())}));
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
    });
}

// 12+3 speaks 15 and is recorded. 5-5, an empty question and the unfinished 2+ all speak 0 and are
// not recorded. 0x(0-1) speaks minus and 0 and is recorded. 1/0 speaks only the equals clip and is
// recorded.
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
        // The * typed is shown as x, and the shown text, 2x3, is what goes on the clipboard.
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
        // 1/16 is 0.0625, and the clipboard gets 0.063, the answer rounded at the third decimal.
        // The answer field keeps no selection, 0 to 0.
        EXPECT_EQ(Clipboard(), "0.063");
        EXPECT_TRUE(Field(host, IDC_QUESTION).hasFocus());
        EXPECT_EQ(Field(host, IDC_ANSWER).GetSel(), (IEdit::Selection{0, 0}));
    });
}

TEST_F(KeypadTest, PasteIntoQuestionFiltersOnceAndPutsTheCaretAtTheEnd) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        FieldDriver question = QuestionDriver(host);
        question.Type("1+");
        // The caret at 0 puts the paste before 1+. The spaces in "2 x 3+" are dropped, giving
        // 2x3+1+ with the caret at its end, 6.
        question.Edit().SetSel(0, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("2 x 3+"));
        // Resets the count, so only the paste's evaluations are counted, which must be exactly
        // one.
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
        // Typing 5 with the caret after inf leaves just 5: the next change filters inf's letters
        // out of the question.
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
        // Two evaluations are all the typed 12 costs, so Clear sets the answer to 0 without
        // computing.
        EXPECT_EQ(evaluations.calls, 2);
    });
}

TEST_F(KeypadTest, EscapeChangesNothing) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        QuestionDriver(host).Type("12");
        players.opened.clear();  // the typed characters' own key sounds
        QTest::keyClick(&Field(host, IDC_QUESTION), Qt::Key_Escape);
        // Escape must neither close or hide the window nor edit the question, and it must open no
        // clip.
        EXPECT_TRUE(host.isVisible());
        EXPECT_EQ(Field(host, IDC_QUESTION).GetWindowText(), "12");
        EXPECT_TRUE(players.opened.empty());
    });
}

// Under plain MainWindowTest speaking is off. None of these keys, nor the double click, may open a
// clip. Afterwards played holds just two clips from the two speaking keys, SOUND_0 and then
// SOUND_EQUALS.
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
