#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTextBrowser>
#include <QWidget>
#include <cstring>
#include <tuple>
#include <utility>

#include "platform/IDialogHost.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/QtEdit.h"
#include "platform/qt/QtHtmlView.h"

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

// A screen reader selects in the field and clears the selection through the text interface; there is one
// selection at most.
TEST(AccessibleInterfaces, TheProgramsFieldHasOneSelection) {
    InstallAccessibleInterfaces();
    QWidget window;
    auto* field = new QtEdit(&window, [](unsigned) {});
    field->SetWindowText("1234");
    QAccessibleTextInterface* text = InterfaceOf(field)->textInterface();
    ASSERT_NE(text, nullptr);
    text->setSelection(0, 1, 3);
    EXPECT_EQ(field->selectedText(), QStringLiteral("23"));
    EXPECT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    text->selection(1, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 0));
    text->removeSelection(0);
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(text->selectionCount(), 0);
    text->addSelection(0, 2);
    EXPECT_EQ(field->selectedText(), QStringLiteral("12"));
}

// A read-only page reads as a document, line by line: the line at, before and after an offset.
TEST(AccessibleInterfaces, APageReadsLineByLine) {
    InstallAccessibleInterfaces();
    QTextBrowser view;
    view.setHtml(QStringLiteral("<p>ab</p><p>cd</p>"));
    QAccessibleTextInterface* text = InterfaceOf(&view)->textInterface();
    ASSERT_NE(text, nullptr);
    const auto line = [](QString read, int start, int end) { return std::tuple(read, start, end); };
    int start = -1, end = -1;
    QString read = text->textAtOffset(4, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line(read, start, end), line(QStringLiteral("cd"), 3, 5));
    read = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line(read, start, end), line(QStringLiteral("cd"), 3, 5));
    read = text->textAfterOffset(4, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line(read, start, end), line(QString(), 5, 5));
    read = text->textBeforeOffset(3, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line(read, start, end), line(QStringLiteral("ab\n"), 0, 3));
    read = text->textBeforeOffset(1, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line(read, start, end), line(QString(), 0, 0));
    EXPECT_TRUE(text->characterRect(5).isNull());
}

// The help view's page reads as the page it shows now, after each new one.
TEST(AccessibleInterfaces, TheHelpViewReadsItsCurrentPage) {
    InstallAccessibleInterfaces();
    QtHtmlView view(nullptr);
    QAccessibleInterface* page = InterfaceOf(&view);
    ASSERT_NE(page, nullptr);
    for (const char* shown : {"First page", "Second"}) {
        view.ShowMessage(shown);
        page = InterfaceOf(&view);
        EXPECT_EQ(page->text(QAccessible::Value), QString::fromUtf8(shown));
        EXPECT_EQ(page->textInterface()->characterCount(), static_cast<int>(std::strlen(shown)));
    }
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
