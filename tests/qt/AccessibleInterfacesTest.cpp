#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTextBrowser>
#include <QWidget>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "platform/IDialogHost.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/QtEdit.h"
#include "platform/qt/QtHtmlView.h"
#include "tests/qt/QtEditDriver.h"

namespace {

QAccessibleInterface* InterfaceOf(QObject* object) {
    InstallAccessibleInterfaces();
    return QAccessible::queryAccessibleInterface(object);
}

// The program's field takes screen readers' edits as typing: the program hears of them, within the limit.
TEST(AccessibleInterfaces, TheProgramsFieldTakesEditsAsTyping) {
    InstallAccessibleInterfaces();
    int changes = 0;
    LoneQtField lone([&](unsigned code) { changes += code == EN_CHANGE; });
    QtEdit* field = lone.edit;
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
    LoneQtField lone([](unsigned) {});
    QtEdit* field = lone.edit;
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

// A table row reads as one line, its cells in order with tabs between them, however its cells wrap: the line
// at, after and before an offset.
TEST(AccessibleInterfaces, ATableRowReadsAsOneLine) {
    InstallAccessibleInterfaces();
    QTextBrowser view;
    view.setLineWrapMode(QTextEdit::FixedPixelWidth);
    view.setLineWrapColumnOrWidth(120);
    view.setHtml(
        QStringLiteral("<p>Keys</p><table><tr><td>q</td><td>Clears the question and the answer</td>"
                       "<td>C</td></tr><tr><td>w</td><td>Copy</td><td>W</td></tr></table><p>End</p>"));
    QAccessibleTextInterface* text = InterfaceOf(&view)->textInterface();
    ASSERT_NE(text, nullptr);
    const std::string first = "q\tClears the question and the answer\tC\n";
    const int firstStart = 5, secondStart = firstStart + static_cast<int>(first.size());
    const auto line = [](QString read, int start, int end) {
        return std::tuple(read.toStdString(), start, end);
    };
    int start = -1, end = -1;
    // An offset in the wrapped cell's last word.
    QString read = text->textAtOffset(firstStart + 34, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line(read, start, end), std::tuple(first, firstStart, secondStart));
    read = text->textAfterOffset(firstStart, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line(read, start, end), std::tuple(std::string("w\tCopy\tW\n"), secondStart, secondStart + 9));
    read = text->textBeforeOffset(secondStart + 2, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line(read, start, end), std::tuple(first, firstStart, secondStart));
}

// A word is read from its start to the next word's start, with the spaces and marks after it, as screen
// readers take words; a space or a mark is never a word of its own.
TEST(AccessibleInterfaces, AWordRunsToTheNextWordsStart) {
    InstallAccessibleInterfaces();
    QTextBrowser view;
    view.setHtml(QStringLiteral("<p>Numivox is a calculator, that speaks.</p><p>You build</p>"));
    QAccessibleTextInterface* text = InterfaceOf(&view)->textInterface();
    ASSERT_NE(text, nullptr);
    using Reading =
        QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    const struct {
        const char* how;
        Reading reading;
        int offset;
        std::string word;
        int start, end;
    } words[] = {
        {"at", &QAccessibleTextInterface::textAtOffset, 0, "Numivox ", 0, 8},
        {"at", &QAccessibleTextInterface::textAtOffset, 7, "Numivox ", 0, 8},
        {"at", &QAccessibleTextInterface::textAtOffset, 23, "calculator, ", 13, 25},
        {"at", &QAccessibleTextInterface::textAtOffset, 36, "speaks.\n", 30, 38},
        {"at", &QAccessibleTextInterface::textAtOffset, 47, "build", 42, 47},
        {"after", &QAccessibleTextInterface::textAfterOffset, 7, "is ", 8, 11},
        {"after", &QAccessibleTextInterface::textAfterOffset, 33, "You ", 38, 42},
        {"after", &QAccessibleTextInterface::textAfterOffset, 44, "", 47, 47},
        {"before", &QAccessibleTextInterface::textBeforeOffset, 38, "speaks.\n", 30, 38},
        {"before", &QAccessibleTextInterface::textBeforeOffset, 3, "", 0, 0},
    };
    for (const auto& word : words) {
        int start = -1, end = -1;
        const QString read = (text->*word.reading)(word.offset, QAccessible::WordBoundary, &start, &end);
        EXPECT_EQ(std::tuple(read.toStdString(), start, end), std::tuple(word.word, word.start, word.end))
            << word.how << " " << word.offset;
    }
}

// The question's last word is read by the same rule, with the caret at the end of the text, where a screen
// reader asks for it after each word key.
TEST(AccessibleInterfaces, TheProgramsFieldReadsTheWordAtItsEnd) {
    InstallAccessibleInterfaces();
    LoneQtField lone([](unsigned) {});
    QtEdit* field = lone.edit;
    field->SetWindowText("12+30");
    QAccessibleTextInterface* text = InterfaceOf(field)->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1, end = -1;
    const QString word = text->textAtOffset(5, QAccessible::WordBoundary, &start, &end);
    EXPECT_EQ(std::tuple(word.toStdString(), start, end), std::tuple(std::string("30"), 3, 5));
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

// The help view's page is named by its title, as a browser's is; a page without one, as the line for a
// missing page, by the view's own name.
TEST(AccessibleInterfaces, TheHelpPageIsNamedByItsTitle) {
    InstallAccessibleInterfaces();
    QtHtmlView view(nullptr);
    view.setAccessibleName(QStringLiteral("Help page"));
    view.setHtml(QStringLiteral("<html><head><title>The keys</title></head><body><p>Keys</p></body></html>"));
    EXPECT_EQ(InterfaceOf(&view)->text(QAccessible::Name).toStdString(), "The keys");
    view.ShowMessage("The help page Keys.htm could not be found.");
    EXPECT_EQ(InterfaceOf(&view)->text(QAccessible::Name).toStdString(), "Help page");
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
