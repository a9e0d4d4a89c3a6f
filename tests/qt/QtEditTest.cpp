#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/IDialogHost.h"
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
