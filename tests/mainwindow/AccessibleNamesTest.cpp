#include "tests/mainwindow/MainWindowFixture.h"

namespace {

// A screen reader names the fields; each key's name, its tip, is checked with the key.
TEST_F(MainWindowTest, TheFieldsHaveAccessibleNames) {
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        EXPECT_EQ(AccessibleName(Field(host, IDC_QUESTION)), "Question");
        EXPECT_EQ(AccessibleName(Field(host, IDC_ANSWER)), "Answer");
    });
}

}  // namespace
