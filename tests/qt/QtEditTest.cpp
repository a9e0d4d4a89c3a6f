#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/IDialogHost.h"
#include "platform/qt/QtEdit.h"
#include "tests/fakes/EditRules.h"
#include "tests/qt/FieldActions.h"

namespace {

// Plays the user's part on a real Qt field in a shown window, with the keys a user presses.
class QtEditDriver : public EditDriver {
public:
    QtEditDriver()
        : m_edit(new QtEdit(&m_window, [this](unsigned code) { Count(code); })),
          m_other(new QLineEdit(&m_window)) {
        m_other->move(0, 40);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        m_edit->setFocus();
    }

    IEdit& Edit() override { return *m_edit; }
    void Type(const std::string& characters) override {
        QTest::keyClicks(m_edit, QString::fromStdString(characters));
    }
    void Paste(const std::string& clipboard) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(clipboard));
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    }
    void Cut() override { QTest::keyClick(m_edit, Qt::Key_X, Qt::ControlModifier); }
    void Undo() override { QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier); }
    void FocusAway() override { m_other->setFocus(Qt::MouseFocusReason); }
    void MenuPaste(const std::string& clipboard) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(clipboard));
        ChooseFromContextMenu(*m_edit, QStringLiteral("Paste"));
    }
    void MenuRedo() override { ChooseFromContextMenu(*m_edit, QStringLiteral("Redo")); }
    void Drop(const std::string& text) override { DropText(*m_edit, QString::fromStdString(text)); }
    void Compose(const std::string& text) override { ComposeText(*m_edit, QString::fromStdString(text)); }

    QtEdit& Field() { return *m_edit; }
    int changeNotifications = 0;
    int focusNotifications = 0;

private:
    void Count(unsigned code) {
        if (code == EN_CHANGE) ++changeNotifications;
        if (code == EN_SETFOCUS) ++focusNotifications;
    }

    QWidget m_window;
    QtEdit* m_edit;
    QLineEdit* m_other;
};

class QtEditRules : public testing::TestWithParam<EditRule> {};

TEST_P(QtEditRules, KeepTheWindowsRule) {
    const EditRule& rule = GetParam();
    QtEditDriver driver;
    PlaySteps(driver, rule.steps);
    EXPECT_EQ(driver.Edit().GetWindowText(), rule.text);
    EXPECT_EQ(driver.Edit().GetSel(), rule.selection);
    EXPECT_EQ(driver.changeNotifications, rule.changeNotifications);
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
