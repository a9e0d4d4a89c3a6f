#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tests/dialog/MainDialogFixture.h"

namespace {

using NumivoxDlgTest = MainDialogTest;

TEST_F(NumivoxDlgTest, FieldsShowAnEmptyQuestionAndZeroWithTheTypingLimit) {
    Run([](CNumivoxDlg& dialog, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        FakeEdit& answer = *host.FindEdit(IDC_ANSWER);
        EXPECT_EQ(dialog.m_editQuestion, &question);
        EXPECT_EQ(question.text, "");
        EXPECT_EQ(answer.text, "0");
        EXPECT_EQ(question.limit, 8192);
        EXPECT_EQ(answer.limit, 8192);
        EXPECT_TRUE(host.focusFirstTabStop);
    });
}

TEST_F(NumivoxDlgTest, WindowGetsItsIconAndTheVisibilityTimer) {
    Run([](CNumivoxDlg&, FakeDialogHost& host) {
        EXPECT_EQ(host.icon, 632u);
        EXPECT_EQ(host.timers, (std::map<unsigned, unsigned>{{1, 1000}}));
    });
}

struct KeyCase {
    int control;
    unsigned bitmap;
    Size frame;
    const char* tooltip;
};

TEST_F(NumivoxDlgTest, KeysDrawThemselvesFromTheirStripsWithTheirTips) {
    const KeyCase keys[] = {{IDC_DIGIT1, 134, {40, 40}, "One"},
                            {IDC_DIGIT9, 142, {40, 40}, "Nine"},
                            {IDC_DIGIT0, 133, {40, 40}, "Zero"},
                            {IDC_POINT, 703, {40, 40}, "Decimal Point"},
                            {IDOK, 154, {50, 30}, "Speak Answer"},
                            {IDC_SPEAK_QUESTION, 157, {50, 30}, "Speak Question"},
                            {IDC_PASTE_ANSWER, 166, {40, 40}, "Paste Answer into Question (press SPACE)"}};
    Run([&](CNumivoxDlg&, FakeDialogHost& host) {
        for (const KeyCase& key : keys) {
            SCOPED_TRACE(key.tooltip);
            const FakeButton& button = *host.FindButton(key.control);
            EXPECT_NE(button.owner, nullptr);
            EXPECT_EQ(button.stripId, key.bitmap);
            EXPECT_EQ(button.stripFrame, key.frame);
            EXPECT_EQ(button.stripMask, (Colour{212, 208, 200}));
            EXPECT_EQ(button.toolTip, key.tooltip);
        }
    });
}

TEST_F(NumivoxDlgTest, EveryKeyIsBoundWithATip) {
    Run([](CNumivoxDlg&, FakeDialogHost& host) {
        for (int id : std::initializer_list<int>{
                 IDOK, IDC_SPEAK_QUESTION, IDC_HISTORY, IDC_PREFERENCES, IDC_HELP, IDC_COPY_QUESTION,
                 IDC_PASTE_QUESTION, IDC_COPY_ANSWER, IDC_PASTE_ANSWER, IDC_CLEAR, IDC_OPEN_BRACKET,
                 IDC_CLOSE_BRACKET, IDC_PLUS, IDC_MINUS, IDC_MULTIPLY, IDC_DIVIDE, IDC_POINT})
            EXPECT_FALSE(host.FindButton(id)->toolTip.empty()) << id;
        for (int id = IDC_DIGIT1; id <= IDC_DIGIT0; ++id)
            EXPECT_FALSE(host.FindButton(id)->toolTip.empty()) << id;
    });
}

TEST_F(NumivoxDlgTest, KeyStripSpansTheScaledWindowAndTwoKeysMoveOnePixelRight) {
    display.dpiX = display.dpiY = 144;
    Run([](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(dialog.m_staticKeys->GetPlacement(), (Rect{0, 32, 1185, 49}));
        EXPECT_EQ(host.FindButton(IDC_HISTORY)->placement, (Rect{242, 2, 255, 14}));
        EXPECT_EQ(host.FindButton(IDC_PREFERENCES)->placement, (Rect{242, 17, 255, 29}));
    });
}

TEST_F(NumivoxDlgTest, WithoutAStoredPositionTheWindowIsCentredThenSized) {
    Run([](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(host.centrings, 1);
        // Centred at the template size (256 x 49 here), then given its own size from the same corner.
        EXPECT_EQ(host.normalRect, (Rect{832, 516, 832 + 711, 516 + 168}));
        EXPECT_EQ(dialog.m_nWindowX, 832);
        EXPECT_EQ(dialog.m_nWindowY, 516);
    });
}

TEST_F(NumivoxDlgTest, StoredPositionIsUsed) {
    profile.WriteProfileInt("Window Position", "X", 100);
    profile.WriteProfileInt("Window Position", "Y", 200);
    Run([](CNumivoxDlg&, FakeDialogHost& host) {
        EXPECT_EQ(host.centrings, 0);
        EXPECT_EQ(host.normalRect, (Rect{100, 200, 811, 368}));
    });
}

TEST_F(NumivoxDlgTest, PositionOnNoScreenIsMovedOntoThePrimaryScreen) {
    profile.WriteProfileInt("Window Position", "X", -999);
    profile.WriteProfileInt("Window Position", "Y", 300);
    Run([](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(host.centrings, 0);
        EXPECT_EQ(host.normalRect, (Rect{0, 300, 711, 468}));
        EXPECT_EQ(dialog.m_nWindowX, 0);
    });
}

struct StoredPreferenceCase {
    int stored;
    int height;
    bool topmost;
    int trayRemovals;
};

void PrintTo(const StoredPreferenceCase& row, std::ostream* out) { *out << "stored " << row.stored; }

class StoredPreferences : public NumivoxDlgTest, public testing::WithParamInterface<StoredPreferenceCase> {};

// Only 1 means on for the keypad and the layer; any non-zero means on for speaking and the tray.
TEST_P(StoredPreferences, ApplyAsTheirValuesSay) {
    const StoredPreferenceCase& row = GetParam();
    for (const char* key :
         {"Show Calculator Buttons", "Speak On Input", "Always On Top", "Close To Tray Icon"})
        Store(key, row.stored);
    profile.WriteProfileInt("Window Position", "X", 10);
    profile.WriteProfileInt("Window Position", "Y", 20);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(host.normalRect, (Rect{10, 20, 721, 20 + row.height}));
        EXPECT_EQ(host.topmost, row.topmost);
        EXPECT_EQ(dialog.m_bSpeakOnInput, row.stored);
        EXPECT_EQ(dialog.m_bCloseToTray, row.stored);
        EXPECT_EQ(tray.removals, row.trayRemovals);
    });
}

INSTANTIATE_TEST_SUITE_P(Values, StoredPreferences,
                         testing::Values(StoredPreferenceCase{0, 118, false, 1},
                                         StoredPreferenceCase{1, 168, true, 0},
                                         StoredPreferenceCase{2, 118, false, 0}));

TEST_F(NumivoxDlgTest, ScaledDisplayGivesTheScaledWindow) {
    display.dpiX = display.dpiY = 120;
    Store("Show Calculator Buttons", 0);
    Run([](CNumivoxDlg&, FakeDialogHost& host) {
        EXPECT_EQ(host.normalRect.Width(), 948);
        EXPECT_EQ(host.normalRect.Height(), 145);
    });
}

TEST_F(NumivoxDlgTest, TrayIconFollowsChangesOfThePreferenceOnly) {
    Store("Close To Tray Icon", 0);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost&) {
        EXPECT_EQ(tray.addAttempts, 0);
        Store("Close To Tray Icon", 1);
        dialog.ApplyPreferences();
        EXPECT_EQ(tray.addAttempts, 1);
        dialog.ApplyPreferences();
        EXPECT_EQ(tray.addAttempts, 1);
        Store("Close To Tray Icon", 0);
        dialog.ApplyPreferences();
        EXPECT_EQ(tray.removals, 2);
        EXPECT_FALSE(tray.shown);
    });
}

TEST_F(NumivoxDlgTest, OverlongQuestionFailsTheExchangeWithTheLimitMessage) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        question.SetWindowText(std::string(8193, '1'));
        host.FindEdit(IDC_ANSWER)->SetWindowText("5");

        EXPECT_FALSE(dialog.UpdateData(true));

        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Enter no more than 8192 characters.");
        EXPECT_EQ(box.shown[0].caption, "numivox");
        EXPECT_EQ(box.shown[0].style, static_cast<unsigned>(MB_ICONEXCLAMATION));
        EXPECT_TRUE(question.focused);
        EXPECT_EQ(question.GetSel(), (IEdit::Selection{0, 8193}));
        EXPECT_EQ(dialog.m_strQuestion.size(), 8193u);
        EXPECT_EQ(dialog.m_strAnswer, "0");  // not read
    });
}

TEST_F(NumivoxDlgTest, QuestionOfExactlyTheLimitIsRead) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        host.FindEdit(IDC_QUESTION)->SetWindowText(std::string(8192, '1'));
        host.FindEdit(IDC_ANSWER)->SetWindowText("5");
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.m_strAnswer, "5");
        EXPECT_TRUE(box.shown.empty());
    });
}

TEST_F(NumivoxDlgTest, EscapeLeavesTheWindowOpen) {
    Run([](CNumivoxDlg& dialog, FakeDialogHost& host) {
        dialog.OnCommand(IDCANCEL, BN_CLICKED);
        EXPECT_FALSE(host.ended);
    });
}

}  // namespace
