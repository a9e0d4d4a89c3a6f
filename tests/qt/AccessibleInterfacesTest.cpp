#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "platform/IDialogHost.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/QtEdit.h"

namespace {

QAccessibleInterface* InterfaceOf(QObject* object) {
    InstallAccessibleInterfaces();
    return QAccessible::queryAccessibleInterface(object);
}

// The program's field takes screen readers' edits as typing: the program hears of them, within the limit.
TEST(AccessibleInterfaces, TheProgramsFieldTakesEditsAsTyping) {
    InstallAccessibleInterfaces();
    QWidget window;
    int changes = 0;
    auto* field = new QtEdit(&window, [&](unsigned code) { changes += code == EN_CHANGE; });
    field->SetWindowText("1+3");
    field->LimitText(5);
    QAccessibleEditableTextInterface* editable = InterfaceOf(field)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(1, QStringLiteral("2"));
    EXPECT_EQ(field->text(), QStringLiteral("12+3"));
    editable->replaceText(3, 4, QStringLiteral("30"));
    EXPECT_EQ(field->text(), QStringLiteral("12+30"));
    editable->insertText(5, QStringLiteral("9"));
    EXPECT_EQ(field->text(), QStringLiteral("12+30"));
    editable->deleteText(0, 3);
    EXPECT_EQ(field->text(), QStringLiteral("30"));
    EXPECT_EQ(changes, 3);
    field->setReadOnly(true);
    editable->deleteText(0, 2);
    EXPECT_EQ(field->text(), QStringLiteral("30"));
}

// Another line edit keeps Qt's own interface, which hides a password.
TEST(AccessibleInterfaces, AnotherLineEditKeepsQtsInterface) {
    QLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    password.setText(QStringLiteral("secret"));
    QAccessibleInterface* found = InterfaceOf(&password);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->text(QAccessible::Value), QStringLiteral("secret"));
}

// Only the program's dialog windows are dialogs; a widget reports the class QWidget while it is being
// destroyed, and so does any plain window.
TEST(AccessibleInterfaces, APlainWindowIsNoDialog) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    QAccessibleInterface* found = InterfaceOf(&window);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->role(), QAccessible::Dialog);
}

}  // namespace
