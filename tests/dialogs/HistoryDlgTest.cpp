/*
 * Runs the real history dialog on Qt with a FakeProfile whose history entries are written by slot
 * number, then replays a list of mouse clicks, key presses and direct list calls. Inside the
 * RunDialog callback the test records what the list shows and, for some cases, the row selected
 * just before the last step. After the dialog ends it compares the return code and m_strSelected.
 * The expected lists show entries with the highest slot first and no empty rows for unused slots.
 * Two further tests cover a double click on an empty list and the width the horizontal scroll bar
 * covers.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/HistoryDlg.h"
#include "platform/qt/QtListBox.h"
#include "resources/ResourceIds.h"
#include "tests/dialogs/DialogRun.h"
#include "tests/fakes/FakeProfile.h"

namespace {

// One thing the user does in the history dialog.
struct Step {
    enum Kind {
        Click,
        CtrlClick,
        DoubleClick,
        // The mouse button is taken from value and cast to Qt::MouseButton, so ClickBelow can
        // press the left, right or middle button.
        ClickBelow,  // in the list's empty part, below the entries, with the button in value
        CtrlClickBelow,
        // Presses on the row given in value and releases in the empty part, so the press and the
        // release fall on different places.
        DragBelow,  // from the row into the empty part
        Key,
        CtrlKey,
        ClearSelection,
        CloseBox
    } kind;
    // Unused by ClearSelection and CloseBox; for Key and CtrlKey it holds a Qt::Key code.
    int value = 0;  // the row, the key or the mouse button
};

// The history in the profile, what the user does, what the list showed, and what the dialog hands back.
struct HistoryCase {
    std::string name;
    std::vector<std::pair<int, std::string>> entries;  // slot, question
    std::vector<Step> steps;
    // The list's rows from top to bottom, read right after the dialog opens and before any step.
    std::vector<std::string> listed;
    int result;
    std::string selected;
    // -1 is what GetCurSel reports when no row is selected, as in
    // NoSelectionShownHandsBackNothing.
    int shownSelected = -2;  // the row the list shows selected before the last step; -2 when not looked at
};

void PrintTo(const HistoryCase& row, std::ostream* out) { *out << row.name; }

QPoint RowCentre(QtListBox& list, int row) { return list.visualItemRect(list.item(row)).center(); }

// A point of the list's empty part, below its last entry.
QPoint BelowTheEntries(QtListBox& list) {
    // Four pixels above the viewport's bottom edge, which is empty only while the entries do not
    // fill the list.
    return {list.viewport()->width() / 2, list.viewport()->height() - 4};
}

void Perform(const Step& step, QtListBox& list, QtDialogHost& host) {
    switch (step.kind) {
        case Step::Click:
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, step.value));
            break;
        case Step::CtrlClick:
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                              RowCentre(list, step.value));
            break;
        // A single click on the row comes before the double click, as a user's double click starts
        // with one.
        case Step::DoubleClick:
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, step.value));
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, step.value));
            break;
        case Step::ClickBelow:
            QTest::mouseClick(list.viewport(), static_cast<Qt::MouseButton>(step.value), {},
                              BelowTheEntries(list));
            break;
        case Step::CtrlClickBelow:
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, BelowTheEntries(list));
            break;
        case Step::DragBelow:
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, RowCentre(list, step.value));
            QTest::mouseMove(list.viewport(), BelowTheEntries(list));
            QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, BelowTheEntries(list));
            break;
        case Step::Key:
            // Keys go to the widget that has focus; the test checks at the start that this is the
            // list.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(step.value));
            break;
        case Step::CtrlKey:
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(step.value),
                            Qt::ControlModifier);
            break;
        // Clears the selection in the widget itself, without any user input.
        case Step::ClearSelection:
            list.clearSelection();
            break;
        // Closes the host window as the title bar's close box would.
        case Step::CloseBox:
            host.close();
            break;
    }
}

std::vector<std::string> Listed(QtListBox& list) {
    std::vector<std::string> texts;
    // GetCount and GetText come from the list's own interface, so this reads what the control
    // holds, not the profile.
    for (int row = 0; row < list.GetCount(); ++row) texts.push_back(list.GetText(row));
    return texts;
}

class HistoryDialog : public testing::TestWithParam<HistoryCase>, protected DialogRun {};

TEST_P(HistoryDialog, HandsBackTheEntryPickedLast) {
    const HistoryCase& row = GetParam();
    FakeProfile profile;
    for (const auto& [slot, question] : row.entries)
        profile.WriteProfileString(HISTORY_SECTION, HistoryEntryKey(slot), question);
    CHistoryDlg dialog(Context(), profile);
    std::vector<std::string> listed;
    int shownSelected = -2;

    // The callback runs while the dialog is open; RunDialog returns the code the dialog ended
    // with.
    const int result = RunDialog(dialog, [&](QtDialogHost& host) {
        // The dialog must open with focus on the list, since unclicked key steps rely on it.
        auto& list = *dynamic_cast<QtListBox*>(host.ListBox(IDC_HISTORY_LIST));
        EXPECT_TRUE(list.hasFocus());
        listed = Listed(list);
        for (const Step& step : row.steps) {
            // Only the last step is preceded by a read, and only when the case asks for it, so
            // shownSelected stays -2 otherwise.
            if (&step == &row.steps.back() && row.shownSelected != -2) shownSelected = list.GetCurSel();
            Perform(step, list, host);
        }
    });

    EXPECT_EQ(listed, row.listed);
    EXPECT_EQ(shownSelected, row.shownSelected);
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(dialog.m_strSelected, row.selected);
}

// Slots 0 to 2, listed in reverse, so row 0 is "3+3" and row 2 is "1+1".
const std::vector<std::pair<int, std::string>> kThree = {{0, "1+1"}, {1, "2+2"}, {2, "3+3"}};
const std::vector<std::string> kThreeListed = {"3+3", "2+2", "1+1"};

// Escape and the close box end with IDCANCEL and still leave m_strSelected holding the entry
// picked last, for example "1+1" in EscAfterAClick. A first Up with nothing selected picks row 0.
// Clicks below the entries, Ctrl+A and a Ctrl click on the selected row keep the selection. Gaps
// in the slots, here 0, 5 and 99, still list three rows with no empty ones between them. Any
// stored text is listed as stored.
INSTANTIATE_TEST_SUITE_P(
    Picks, HistoryDialog,
    testing::Values(
        HistoryCase{"OkAfterArrowKeys",
                    kThree,
                    {{Step::Key, Qt::Key_Down}, {Step::Key, Qt::Key_Down}, {Step::Key, Qt::Key_Return}},
                    kThreeListed,
                    IDOK,
                    "2+2"},
        HistoryCase{"FirstUpPicksTheTopEntry",
                    kThree,
                    {{Step::Key, Qt::Key_Up}, {Step::Key, Qt::Key_Return}},
                    kThreeListed,
                    IDOK,
                    "3+3"},
        HistoryCase{"EscAfterAClick",
                    kThree,
                    {{Step::Click, 2}, {Step::Key, Qt::Key_Escape}},
                    kThreeListed,
                    IDCANCEL,
                    "1+1"},
        HistoryCase{"LastClickCounts",
                    kThree,
                    {{Step::Click, 2}, {Step::Click, 0}, {Step::Key, Qt::Key_Return}},
                    kThreeListed,
                    IDOK,
                    "3+3"},
        HistoryCase{"DoubleClickEndsWithOk", kThree, {{Step::DoubleClick, 1}}, kThreeListed, IDOK, "2+2"},
        HistoryCase{"CloseBoxWithNothingSelected", kThree, {{Step::CloseBox}}, kThreeListed, IDCANCEL, ""},
        HistoryCase{"CloseBoxAfterAClick",
                    kThree,
                    {{Step::Click, 0}, {Step::CloseBox}},
                    kThreeListed,
                    IDCANCEL,
                    "3+3"},
        HistoryCase{"CtrlClickKeepsTheSelection",
                    kThree,
                    {{Step::Click, 1}, {Step::CtrlClick, 1}, {Step::Key, Qt::Key_Return}},
                    kThreeListed,
                    IDOK,
                    "2+2",
                    1},
        HistoryCase{"CtrlSpaceKeepsTheSelection",
                    kThree,
                    {{Step::Click, 1}, {Step::CtrlKey, Qt::Key_Space}, {Step::Key, Qt::Key_Return}},
                    kThreeListed,
                    IDOK,
                    "2+2",
                    1},
        HistoryCase{"CtrlClickOnAnotherEntryPicksIt",
                    kThree,
                    {{Step::Click, 1}, {Step::CtrlClick, 2}, {Step::Key, Qt::Key_Return}},
                    kThreeListed,
                    IDOK,
                    "1+1",
                    2},
        HistoryCase{"ClickBelowTheEntriesKeepsTheSelection",
                    kThree,
                    {{Step::Click, 1}, {Step::ClickBelow, Qt::LeftButton}, {Step::Key, Qt::Key_Escape}},
                    kThreeListed,
                    IDCANCEL,
                    "2+2",
                    1},
        HistoryCase{"RightClickBelowTheEntriesKeepsTheSelection",
                    kThree,
                    {{Step::Click, 1}, {Step::ClickBelow, Qt::RightButton}, {Step::Key, Qt::Key_Escape}},
                    kThreeListed,
                    IDCANCEL,
                    "2+2",
                    1},
        HistoryCase{"MiddleClickBelowTheEntriesKeepsTheSelection",
                    kThree,
                    {{Step::Click, 1}, {Step::ClickBelow, Qt::MiddleButton}, {Step::Key, Qt::Key_Escape}},
                    kThreeListed,
                    IDCANCEL,
                    "2+2",
                    1},
        HistoryCase{"CtrlClickBelowTheEntriesKeepsTheSelection",
                    kThree,
                    {{Step::Click, 1}, {Step::CtrlClickBelow}, {Step::Key, Qt::Key_Escape}},
                    kThreeListed,
                    IDCANCEL,
                    "2+2",
                    1},
        HistoryCase{"DragBelowTheEntriesKeepsTheEntry",
                    kThree,
                    {{Step::DragBelow, 1}, {Step::Key, Qt::Key_Escape}},
                    kThreeListed,
                    IDCANCEL,
                    "2+2",
                    1},
        HistoryCase{"CtrlAKeepsTheSelection",
                    kThree,
                    {{Step::Click, 1}, {Step::CtrlKey, Qt::Key_A}, {Step::Key, Qt::Key_Escape}},
                    kThreeListed,
                    IDCANCEL,
                    "2+2",
                    1},
        HistoryCase{"CtrlArrowThenCtrlSpacePicksTheNewEntry",
                    kThree,
                    {{Step::Click, 1},
                     {Step::CtrlKey, Qt::Key_Down},
                     {Step::CtrlKey, Qt::Key_Space},
                     {Step::Key, Qt::Key_Escape}},
                    kThreeListed,
                    IDCANCEL,
                    "1+1",
                    2},
        HistoryCase{"NoSelectionShownHandsBackNothing",
                    kThree,
                    {{Step::Click, 1}, {Step::ClearSelection}, {Step::Key, Qt::Key_Return}},
                    kThreeListed,
                    IDOK,
                    "",
                    -1},
        HistoryCase{"OkWithoutPicking", kThree, {{Step::Key, Qt::Key_Return}}, kThreeListed, IDOK, ""},
        HistoryCase{"EmptyHistory", {}, {{Step::Key, Qt::Key_Return}}, {}, IDOK, ""},
        HistoryCase{"GapsLeaveNoGap",
                    {{0, "10/4"}, {5, "2x3"}, {99, "7-1"}},
                    {{Step::Click, 1}, {Step::Key, Qt::Key_Return}},
                    {"7-1", "2x3", "10/4"},
                    IDOK,
                    "2x3"},
        HistoryCase{"AnythingStoredIsListedAsItIs",
                    {{3, "not a question"}},
                    {{Step::Click, 0}, {Step::CloseBox}},
                    {"not a question"},
                    IDCANCEL,
                    "not a question"}),
    [](const testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });

// The fixture for the tests that need no table of cases.
class HistoryList : public testing::Test, protected DialogRun {};

TEST_F(HistoryList, ADoubleClickOnAnEmptyListPicksNothingAndKeepsTheDialog) {
    FakeProfile profile;
    CHistoryDlg dialog(Context(), profile);
    bool stillOpen = false;
    const int result = RunDialog(dialog, [&](QtDialogHost& host) {
        auto& list = *dynamic_cast<QtListBox*>(host.ListBox(IDC_HISTORY_LIST));
        // With no entries the centre of the viewport holds no row, so both clicks land on empty
        // space.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.viewport()->rect().center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.viewport()->rect().center());
        // Read before Escape, because the dialog would close on Escape.
        stillOpen = host.isVisible();
        // Escape goes straight to the list, not to the widget that has focus.
        QTest::keyClick(&list, Qt::Key_Escape);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_strSelected, "");
}

// The scroll bar covers 14 pixels per character of the longest entry (wider than the list's 471 pixels here),
// whatever the texts' real widths.
TEST_F(HistoryList, TheHorizontalExtentFollowsTheLongestEntry) {
    FakeProfile profile;
    profile.WriteProfileString(HISTORY_SECTION, HistoryEntryKey(0), std::string(40, '1'));
    profile.WriteProfileString(HISTORY_SECTION, HistoryEntryKey(1), "1+1");
    CHistoryDlg dialog(Context(), profile);
    int covered = 0;
    RunDialog(dialog, [&](QtDialogHost& host) {
        auto& list = *dynamic_cast<QtListBox*>(host.ListBox(IDC_HISTORY_LIST));
        // The scroll bar's maximum plus the visible width is the full width it covers: 40
        // characters times 14 pixels gives 560, and the 3-character "1+1" plays no part.
        covered = list.horizontalScrollBar()->maximum() + list.viewport()->width();
        host.close();
    });
    EXPECT_EQ(covered, 560);
}

}  // namespace
