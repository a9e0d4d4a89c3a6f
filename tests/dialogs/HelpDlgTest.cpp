/*
 * Runs the help dialog, the tray note and the history dialog on real Qt windows through DialogRun;
 * each test acts inside the dialog's loop and ends it. The fixture points the program folder at a
 * temporary one holding two help pages. The first page links to the second and to a page that does
 * not exist. Tests check the page each opening starts on and link following. They also check the
 * text shown for a missing page and the view's geometry at two dpi values. Other tests cover the
 * result of four ways of closing, the tray note's contents and accessible names for direct child
 * controls.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/NumivoxApp.h"
#include "dialogs/HelpDlg.h"
#include "dialogs/HelpMsg.h"
#include "dialogs/HistoryDlg.h"
#include "framework/ProgramFolder.h"
#include "platform/qt/QtHtmlView.h"
#include "resources/ResourceIds.h"
#include "tests/dialogs/DialogRun.h"
#include "tests/fakes/FakeProfile.h"
#include "tests/profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own with two small help pages.
class HelpDialogTest : public testing::Test, protected DialogRun {
protected:
    HelpDialogTest() {
        // Set in the fixture, so every dialog a test builds looks for help pages under this
        // temporary folder.
        g_strProgramFolder = temp.Path().string() + "/";
        fs::create_directories(temp / "Help");
        // Keys.htm exists and Gone.htm never does. Each temporary stream is flushed and closed at
        // the end of its statement, before any dialog reads the file.
        std::ofstream(temp / "Help" / "Welcome.htm")
            << "<html><head><title>Welcome page</title></head><body><a "
               "href=\"Keys.htm\">Keys</a> <a href=\"Gone.htm\">Gone</a></body></html>";
        std::ofstream(temp / "Help" / "Keys.htm") << "<html><head><title>Keys page</title></head></html>";
    }

    // Takes the first QtHtmlView under the host, so it is only called on the help dialog.
    static QtHtmlView& View(QtDialogHost& host) { return *host.findChild<QtHtmlView*>(); }
    // The title comes from the page's title element, so it tells which page is loaded.
    static std::string Title(QtHtmlView& view) { return view.documentTitle().toStdString(); }

    TempFolder temp;
};

TEST_F(HelpDialogTest, EveryOpeningStartsAtTheWelcomePage) {
    std::vector<std::string> titles;
    // A second opening proves the dialog does not start on the page shown last time.
    for (int opening = 0; opening < 2; ++opening) {
        CHelpDlg dialog(Context());
        RunDialog(dialog, [&](QtDialogHost& host) {
            QtHtmlView& view = View(host);
            titles.push_back(Title(view));
            // Emitting the signal directly does what a link click does, without needing a pixel
            // position.
            emit view.anchorClicked(QUrl("Keys.htm"));
            titles.push_back(Title(view));
            host.close();
        });
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Welcome page", "Keys page", "Welcome page", "Keys page"}));
}

TEST_F(HelpDialogTest, TheViewKeepsItsPixelsWhateverTheDialogsSize) {
    // At both dpi values the view must have the same geometry in pixels.
    for (int dpi : {96, 144}) {
        display.dpiX = display.dpiY = dpi;
        CHelpDlg dialog(Context());
        QRect view;
        QSize window;
        RunDialog(dialog, [&](QtDialogHost& host) {
            view = View(host).geometry();
            window = host.size();
            host.close();
        });
        // The window must be at least as wide as the view's 20-pixel left margin plus its 550
        // width.
        EXPECT_EQ(view, QRect(20, 20, 550, 400)) << dpi << " dpi";
        EXPECT_GE(window.width(), 570) << dpi << " dpi";
    }
}

TEST_F(HelpDialogTest, AMissingWelcomePageIsNamedInTheView) {
    // Removed after the fixture wrote it, so the dialog opens on a missing page.
    fs::remove(temp / "Help" / "Welcome.htm");
    CHelpDlg dialog(Context());
    std::string shown;
    RunDialog(dialog, [&](QtDialogHost& host) {
        shown = View(host).toPlainText().toStdString();
        host.close();
    });
    // Both the file name and the wording are checked, so the message must say which page is
    // missing.
    EXPECT_NE(shown.find("Welcome.htm"), std::string::npos) << shown;
    EXPECT_NE(shown.find("could not be found"), std::string::npos) << shown;
}

// A click on a link leaves the view's cursor on it, with the link's look.
TEST_F(HelpDialogTest, TheLineForAMissingPageIsPlainText) {
    CHelpDlg dialog(Context());
    std::string shown;
    QTextCharFormat look;
    RunDialog(dialog, [&](QtDialogHost& host) {
        QtHtmlView& view = View(host);
        QTextCursor onLink = view.document()->find("Gone");
        // Moves one character into "Gone" so the click lands inside the link rather than on its
        // edge.
        onLink.setPosition(onLink.selectionStart() + 1);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(onLink).center());
        shown = view.toPlainText().toStdString();
        // QTextCursor::charFormat gives the format of the character before the cursor. Stepping
        // one character from the start therefore reads the first character of the new text.
        QTextCursor line(view.document());
        line.movePosition(QTextCursor::NextCharacter);
        look = line.charFormat();
        host.close();
    });
    EXPECT_NE(shown.find("Gone.htm could not be found"), std::string::npos) << shown;
    // No anchor, no underline and no foreground brush: the message has none of the link formatting
    // the clicked cursor carried.
    EXPECT_FALSE(look.isAnchor());
    EXPECT_FALSE(look.fontUnderline());
    EXPECT_EQ(look.foreground().style(), Qt::NoBrush);
}

// How the user leaves the help dialog, and the result that gives.
struct EndingCase {
    std::string name;
    std::function<void(QtDialogHost&)> end;
    int result;
};

void PrintTo(const EndingCase& row, std::ostream* out) { *out << row.name; }

class HelpDialogEnds : public HelpDialogTest, public testing::WithParamInterface<EndingCase> {};

// Enter does the same as the OK key, and Esc does the same as the close box.
TEST_P(HelpDialogEnds, AsOkDoes) {
    CHelpDlg dialog(Context());
    EXPECT_EQ(RunDialog(dialog, GetParam().end), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, HelpDialogEnds,
    testing::Values(
        EndingCase{"OkKey",
                   [](QtDialogHost& host) {
                       QTest::mouseClick(dynamic_cast<QWidget*>(host.Button(IDOK)), Qt::LeftButton);
                   },
                   IDOK},
        EndingCase{"Enter", [](QtDialogHost& host) { QTest::keyClick(&host, Qt::Key_Return); }, IDOK},
        EndingCase{"Esc", [](QtDialogHost& host) { QTest::keyClick(&host, Qt::Key_Escape); }, IDCANCEL},
        EndingCase{"CloseBox", [](QtDialogHost& host) { host.close(); }, IDCANCEL}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// Uses DialogRun without the help fixture, since the note reads no help pages.
class TrayNoteTest : public testing::Test, protected DialogRun {};

TEST_F(TrayNoteTest, ShowsItsTextsAndIconUntilOk) {
    std::vector<std::string> texts;
    QSize icon;
    QString buttonText;
    CHelpMsg note(Context());
    const int result = RunDialog(note, [&](QtDialogHost& host) {
        EXPECT_EQ(host.windowTitle(), "Numivox Help");
        // A label with a pixmap counts as the icon and a label with text as one of the texts, in
        // findChildren order.
        for (QLabel* label : host.findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) icon = label->pixmap().size();
            if (!label->text().isEmpty()) texts.push_back(label->text().toStdString());
        }
        // Takes the first push button, the note's one button in the layout shown by these checks.
        buttonText = host.findChild<QPushButton*>()->text();
        QTest::keyClick(&host, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Numivox will now close to the Windows System Tray, where it can be reactivated by "
                         "clicking on the Numivox icon:",
                         "(See Preferences for options including whether to close to the System Tray)."}));
    EXPECT_EQ(icon, QSize(32, 32));
    EXPECT_EQ(buttonText, "OK");
}

// ShowTrayNote runs the note itself, so the check is queued before the call. As in DialogRun, the
// nested zero-delay timers run it only after the note's loop has started and shown the window.
TEST_F(TrayNoteTest, ShowTrayNoteReturnsOnceTheNoteIsClosed) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            QWidget* note = dialogs.MainWindow();
            shown = note && note->isVisible() && note->windowTitle() == "Numivox Help";
            if (note) note->close();
        });
    });
    ShowTrayNote(Context());
    EXPECT_TRUE(shown);
}

// Every control of each dialog is announced by a screen reader with a name.
class AccessibleNames : public HelpDialogTest, public testing::WithParamInterface<int> {};

TEST_P(AccessibleNames, EveryControlHasOne) {
    FakeProfile profile;
    CHistoryDlg history(Context(), profile);
    CHelpDlg help(Context());
    CHelpMsg note(Context());
    // The index order must match kDialogNames, which names each instance.
    DialogController* dialogsById[] = {&history, &help, &note};
    std::vector<std::string> unnamed;
    int controls = 0;
    RunDialog(*dialogsById[GetParam()], [&](QtDialogHost& host) {
        // Only direct children of the host are counted; widgets nested inside them are not
        // checked.
        for (QWidget* control : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            ++controls;
            if (QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
                unnamed.push_back(control->metaObject()->className());
        }
        host.close();
    });
    // Guards against a dialog with no controls passing the empty-list check trivially.
    EXPECT_GT(controls, 0);
    EXPECT_EQ(unnamed, std::vector<std::string>{});
}

const char* const kDialogNames[] = {"History", "Help", "TrayNote"};

// Each parameter indexes both dialogsById and kDialogNames.
INSTANTIATE_TEST_SUITE_P(Dialogs, AccessibleNames, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& info) { return kDialogNames[info.param]; });

}  // namespace
