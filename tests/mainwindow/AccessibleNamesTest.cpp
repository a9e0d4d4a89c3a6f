#include <QAccessible>

#include "tests/mainwindow/MainWindowFixture.h"

namespace {

// What a screen reader hears for a control of the running window.
std::string AccessibleName(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

TEST_F(MainWindowTest, EveryKeyAndFieldHasAnAccessibleName) {
    const std::pair<int, const char*> names[] = {
        {IDC_DIGIT0, "Zero"},
        {IDC_DIGIT1, "One"},
        {IDC_DIGIT1 + 1, "Two"},
        {IDC_DIGIT1 + 2, "Three"},
        {IDC_DIGIT1 + 3, "Four"},
        {IDC_DIGIT1 + 4, "Five"},
        {IDC_DIGIT1 + 5, "Six"},
        {IDC_DIGIT1 + 6, "Seven"},
        {IDC_DIGIT1 + 7, "Eight"},
        {IDC_DIGIT9, "Nine"},
        {IDC_POINT, "Decimal Point"},
        {IDC_OPEN_BRACKET, "Open Bracket"},
        {IDC_CLOSE_BRACKET, "Close Bracket"},
        {IDC_PLUS, "Plus"},
        {IDC_MINUS, "Minus"},
        {IDC_MULTIPLY, "Multiply"},
        {IDC_DIVIDE, "Divide"},
        {IDC_HELP, "Help"},
        {IDC_CLEAR, "Clear"},
        {IDC_PASTE_QUESTION, "Paste into Question"},
        {IDC_COPY_QUESTION, "Copy Question"},
        {IDC_COPY_ANSWER, "Copy Answer"},
        {IDC_SPEAK_QUESTION, "Speak Question"},
        {IDOK, "Speak Answer"},
        {IDC_HISTORY, "Question History"},
        {IDC_PREFERENCES, "Preferences and Conversions"},
        {IDC_PASTE_ANSWER, "Paste Answer into Question (press SPACE)"},
    };
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        for (const auto& [id, name] : names) EXPECT_EQ(AccessibleName(Key(host, id)), name) << id;
        EXPECT_EQ(AccessibleName(Field(host, IDC_QUESTION)), "Question");
        EXPECT_EQ(AccessibleName(Field(host, IDC_ANSWER)), "Answer");
    });
}

}  // namespace
