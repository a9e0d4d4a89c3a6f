#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/IDialogHost.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/QtEdit.h"
#include "tests/qt/QtEditDriver.h"

namespace {

class QtEditRules : public testing::TestWithParam<EditRule> {};

// The middle button's rows run where there is a primary selection: in qt_x11_tests.
TEST_P(QtEditRules, KeepTheWindowsRule) {
    const EditRule& rule = GetParam();
    if (UsesTheMiddleButton(rule) && !HasPrimarySelection()) GTEST_SKIP() << "no primary selection here";
    ExpectRuleKept(rule);
}

INSTANTIATE_TEST_SUITE_P(EditRules, QtEditRules, testing::ValuesIn(EditRules()),
                         [](const auto& info) { return info.param.name; });

TEST(QtEdit, FocusFromTheProgramKeepsTheSelectionAndIsReported) {
    QtEditDriver driver;
    driver.Edit().SetWindowText("1234");
    driver.Edit().SetSel(1, 3);
    driver.FocusAway();
    const int before = driver.focusNotifications;
    driver.Edit().SetFocus();
    EXPECT_TRUE(driver.Field().hasFocus());
    EXPECT_EQ(driver.Edit().GetSel(), (IEdit::Selection{1, 3}));
    EXPECT_EQ(driver.focusNotifications, before + 1);
}

int ReportedSelections(QtEdit& field) {
    InstallAccessibleInterfaces();
    return QAccessible::queryAccessibleInterface(&field)->textInterface()->selectionCount();
}

// How the focus leaves a field and comes back, and the selection it shows then.
struct FocusReturn {
    std::string name;
    std::function<void(QtEditDriver&)> leave, comeBack;
    IEdit::Selection shown;
    int cursor;  // where the caret stands then
};

void PrintTo(const FocusReturn& row, std::ostream* out) { *out << row.name; }

class HiddenSelection : public testing::TestWithParam<FocusReturn> {};

// A field without the focus shows no selection and reports none to screen readers, as a Windows edit hides
// its own, yet keeps it: the focus from the program or the window's return shows it again, a tab or a
// Shift+Tab selects all.
TEST_P(HiddenSelection, OnlyAFocusedFieldShowsItsSelection) {
    const FocusReturn& row = GetParam();
    QtEditDriver driver;
    driver.Edit().SetWindowText("1234");
    driver.Edit().SetSel(3, 1);
    row.leave(driver);
    EXPECT_FALSE(driver.Field().hasSelectedText());
    EXPECT_EQ(ReportedSelections(driver.Field()), 0);
    EXPECT_EQ(driver.Edit().GetSel(), (IEdit::Selection{1, 3}));
    row.comeBack(driver);
    ASSERT_TRUE(driver.Field().hasFocus());
    EXPECT_EQ(driver.Edit().GetSel(), row.shown);
    EXPECT_EQ(driver.Field().cursorPosition(), row.cursor);
    EXPECT_EQ(ReportedSelections(driver.Field()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    FocusReturns, HiddenSelection,
    testing::Values(FocusReturn{"ProgramFocus",
                                [](QtEditDriver& driver) { driver.FocusAway(); },
                                [](QtEditDriver& driver) { driver.Edit().SetFocus(); },
                                {1, 3},
                                1},
                    FocusReturn{
                        "WindowActivatedAgain",
                        [](QtEditDriver&) { QApplication::setActiveWindow(nullptr); },
                        [](QtEditDriver& driver) { QApplication::setActiveWindow(driver.Field().window()); },
                        {1, 3},
                        1},
                    FocusReturn{"Tab",
                                [](QtEditDriver& driver) { driver.FocusAway(); },
                                [](QtEditDriver& driver) { driver.Field().setFocus(Qt::TabFocusReason); },
                                {0, 4},
                                4},
                    FocusReturn{"Backtab",
                                [](QtEditDriver& driver) { driver.FocusAway(); },
                                [](QtEditDriver& driver) { driver.Field().setFocus(Qt::BacktabFocusReason); },
                                {0, 4},
                                4}),
    [](const auto& info) { return info.param.name; });

// The program selects in and copies from a field that does not have the focus, as the copy keys do; the
// selection stays hidden until the field has the focus.
TEST(QtEdit, AFieldWithoutTheFocusCopiesItsHiddenSelection) {
    QtEditDriver driver;
    driver.Edit().SetWindowText("1234");
    driver.FocusAway();
    driver.Edit().SetSel(0, 2);
    EXPECT_FALSE(driver.Field().hasSelectedText());
    driver.Edit().Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    driver.Edit().SetFocus();
    EXPECT_EQ(driver.Field().selectedText(), QStringLiteral("12"));
    EXPECT_EQ(driver.Field().cursorPosition(), 2);
}

// An emoji is two UTF-16 units, as the limit counts them, and reaches the field as one key with both.
TEST(QtEdit, CharacterOutsideTheBasicPlaneStopsAtTheLimit) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QtEditDriver driver;
    driver.Edit().LimitText(3);
    driver.Edit().SetWindowText("12");
    driver.Edit().SetSel(2, 2);
    QTest::sendKeyEvent(QTest::Click, &driver.Field(), Qt::Key_unknown, emoji, Qt::NoModifier);
    EXPECT_EQ(driver.Field().text(), QStringLiteral("12"));
    EXPECT_EQ(driver.changeNotifications, 0);
    driver.Edit().LimitText(4);
    QTest::sendKeyEvent(QTest::Click, &driver.Field(), Qt::Key_unknown, emoji, Qt::NoModifier);
    EXPECT_EQ(driver.Field().text(), QStringLiteral("12") + emoji);
    EXPECT_EQ(driver.changeNotifications, 1);
}

TEST(QtEdit, TextCrossesAsOneBytePerUtf16Unit) {
    QtEditDriver driver;
    driver.Field().setText(
        QString::fromUtf8("\xC3\xA9"
                          "1\xF0\x9F\x98\x80"));
    EXPECT_EQ(driver.Edit().GetWindowText(),
              "\xE9"
              "1??");
    driver.Edit().SetSel(2, 4);
    EXPECT_EQ(driver.Field().selectedText().size(), 2);
}

}  // namespace
