// The main window's tray icon, tray menu, visibility and closing, on fakes.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/dialog/MainDialogFixture.h"
#include "update/UpdateUrls.h"

namespace {

// The Windows values of two mouse messages that the tray tests send as ones the window must
// ignore. Neither opens the tray menu (OtherMouseMessages), and neither brings the window back
// while a dialog is open (WhileADialogIsOpen).
constexpr unsigned WM_LBUTTONUP = 0x202;
constexpr unsigned WM_MBUTTONDOWN = 0x207;

// Each test builds its setup on the fixture's fakes (tray, box, shell, profile, versionCheck and
// its counters) before calling Run, then drives the dialog's handlers and checks the fakes inside
// the Run body.
class TrayTest : public MainDialogTest {
protected:
    // The window as the user opens it from the tray icon.
    static void OpenFromTray(CNumivoxDlg& dialog) { dialog.OnTrayNotify(WM_LBUTTONDOWN); }
    // Sends one tick of the visibility timer. Several tests tick once before acting, so that the
    // start's choice between a shown and a hidden window has already been made, as StartCases
    // checks it after ticks.
    void TickVisibility(CNumivoxDlg& dialog) { dialog.OnTimer(CNumivoxDlg::TIMER_VISIBILITY); }
    // An empty string stands for a key never written; MenuShutdown relies on this when answering
    // No must leave the position unsaved.
    std::string Stored(const char* section, const char* key) {
        return profile.GetProfileString(section, key);
    }
};

// One start configuration and what must follow from it: the show commands, the icon, the
// foreground requests and the state that the visibility ticks settle on.
struct StartCase {
    const char* name;
    bool installRun;
    int closeToTray;
    bool trayAvailable;
    std::vector<int> firstShows;  // the show commands up to the end of the first show
    bool iconAdded;
    int foregroundRequests;
    bool visibleAfterTicks;
    bool shownAfterTicks;  // m_bShown
};

// gtest prints a failing parameter through this overload, so the row's name appears instead of its
// raw bytes; each PrintTo below does the same for its own row type.
void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

class StartCases : public TrayTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartCases, ShowTheWindowOrOnlyTheTrayIcon) {
    const StartCase& row = GetParam();
    // The install flag is a global, so it is set before Run, where the dialog starts. In the rows,
    // an install run starts with SW_SHOWNORMAL and one foreground request, while a normal start
    // uses SW_SHOW and makes none.
    g_bInstallRun = row.installRun;
    Store("Close To Tray Icon", row.closeToTray);
    tray.available = row.trayAvailable;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(host.shows, row.firstShows);
        EXPECT_EQ(tray.shown, row.iconAdded);
        EXPECT_EQ(host.foregroundRequests, row.foregroundRequests);
        // Three ticks check that the outcome holds. A later tick must not bring back a window that
        // the start left hidden in the tray, nor hide one that was shown.
        for (int tick = 0; tick < 3; ++tick) {
            TickVisibility(dialog);
            EXPECT_EQ(host.visible, row.visibleAfterTicks) << "tick " << tick;
            EXPECT_EQ(dialog.m_bShown, row.shownAfterTicks) << "tick " << tick;
        }
        // The icon is checked again after the ticks, so the ticks neither add it nor remove it.
        EXPECT_EQ(tray.shown, row.iconAdded);
    });
}

// With a tray in use and available, both kinds of start follow the first show with
// SW_SHOWMINIMIZED and add the icon. Only the normal start stays hidden after the ticks. Without a
// tray, or with the preference at 0, the window stays shown and gets no icon.
INSTANTIATE_TEST_SUITE_P(
    Runs, StartCases,
    testing::Values(
        StartCase{
            "normal start in the tray", false, 1, true, {SW_SHOW, SW_SHOWMINIMIZED}, true, 0, false, false},
        StartCase{"normal start, tray off", false, 0, true, {SW_SHOW}, false, 0, true, true},
        StartCase{
            "install run in the tray", true, 1, true, {SW_SHOWNORMAL, SW_SHOWMINIMIZED}, true, 1, true, true},
        StartCase{"install run, tray off", true, 0, true, {SW_SHOWNORMAL}, false, 1, true, true},
        StartCase{"normal start without a tray", false, 1, false, {SW_SHOW}, false, 0, true, true},
        StartCase{"install run without a tray", true, 1, false, {SW_SHOWNORMAL}, false, 1, true, true}));

// The start has already cleared the pending first show. A later hide followed by SW_SHOWNORMAL
// passes through as given and leaves the window visible; the single add attempt is the start's
// successful one.
TEST_F(TrayTest, OnlyTheFirstShowComesUpMinimised) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_FALSE(dialog.m_bFirstShowPending);
        OpenFromTray(dialog);
        host.ShowWindow(SW_HIDE);
        host.ShowWindow(SW_SHOWNORMAL);
        EXPECT_EQ(host.shows.back(), SW_SHOWNORMAL);
        EXPECT_TRUE(host.visible);
        EXPECT_EQ(tray.addAttempts, 1);
    });
}

TEST_F(TrayTest, TheWindowHearsTheTrayWhileItExists) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost&) { EXPECT_EQ(tray.events, &dialog); });
    // Checked after Run returns, with the dialog gone, so the fake tray is left pointing at no
    // window.
    EXPECT_EQ(tray.events, nullptr);
}

// One close configuration: the version checks the close makes, whether the program ends, whether
// the icon survives, and how many tray notes appear.
struct CloseCase {
    const char* name;
    int closeToTray;
    bool trayAvailable;
    bool installRun;
    int versionChecks;
    bool ended;
    bool iconAfter;
    int trayNotes;
};

void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.name; }

class Closing : public TrayTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, SavesThePositionThenHidesOrEnds) {
    const CloseCase& row = GetParam();
    g_bInstallRun = row.installRun;
    Store("Close To Tray Icon", row.closeToTray);
    tray.available = row.trayAvailable;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        dialog.OnTaskbarCreated();  // an icon whatever the preference, as after a restart of the tray
        // The window is opened from the menu first, so that the close acts on a visible window.
        dialog.OnCommand(ID_TRAY_OPEN, 0);
        // Set after the open, so every row must store this corner (300, 400) on close, whether it
        // then hides or ends.
        host.SetNormalRect({300, 400, 1011, 568});

        dialog.OnClose();

        EXPECT_EQ(versionChecks, row.versionChecks);
        EXPECT_EQ(host.ended, row.ended);
        if (!row.ended) {
            EXPECT_FALSE(host.visible);
        }
        EXPECT_EQ(tray.shown, row.iconAfter);
        EXPECT_EQ(trayNotes, row.trayNotes);
        EXPECT_EQ(Stored("Window Position", "X"), "300");
        EXPECT_EQ(Stored("Window Position", "Y"), "400");
    });
}

// Closing to an available tray hides the window, keeps the icon and makes no check. Otherwise the
// close checks once, ends, and removes the icon that OnTaskbarCreated added. An install run never
// checks at close and shows the tray note once, even when it then ends.
INSTANTIATE_TEST_SUITE_P(
    Runs, Closing,
    testing::Values(CloseCase{"in the tray", 1, true, false, 0, false, true, 0},
                    CloseCase{"tray off", 0, true, false, 1, true, false, 0},
                    CloseCase{"no tray", 1, false, false, 1, true, false, 0},
                    CloseCase{"install run in the tray", 1, true, true, 0, false, true, 1},
                    CloseCase{"install run, tray off", 0, true, true, 0, true, false, 1}));

struct SessionEndCase {
    const char* name;
    int closeToTray;
    bool installRun;
};

void PrintTo(const SessionEndCase& row, std::ostream* out) { *out << row.name; }

class SessionEnd : public TrayTest, public testing::WithParamInterface<SessionEndCase> {};

// Whatever a close would do, the session's end saves the position, removes the icon and ends the program,
// asking nothing and checking nothing.
TEST_P(SessionEnd, SavesThePositionRemovesTheIconAndEnds) {
    // Every row has an icon before the end (OnTaskbarCreated), so the test sees it removed
    // whichever way a close would go.
    g_bInstallRun = GetParam().installRun;
    Store("Close To Tray Icon", GetParam().closeToTray);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        dialog.OnTaskbarCreated();
        host.SetNormalRect({100, 150, 811, 318});

        // Called in place of OnClose; no box may appear, and neither a version check nor the tray
        // note may happen.
        dialog.OnEndSession();

        EXPECT_TRUE(host.ended);
        EXPECT_FALSE(tray.shown);
        EXPECT_EQ(Stored("Window Position", "X"), "100");
        EXPECT_EQ(Stored("Window Position", "Y"), "150");
        EXPECT_EQ(versionChecks, 0);
        EXPECT_EQ(trayNotes, 0);
        EXPECT_TRUE(box.shown.empty());
    });
}

INSTANTIATE_TEST_SUITE_P(Runs, SessionEnd,
                         testing::Values(SessionEndCase{"in the tray", 1, false},
                                         SessionEndCase{"tray off", 0, false},
                                         SessionEndCase{"install run", 1, true}));

// The question has the focus again after the note, as after every other dialog.
TEST_F(TrayTest, InstallRunShowsTheTrayNoteAtTheFirstCloseOnly) {
    // An install run sets m_bShowTrayHelp. The first close shows the note and gives the focus back
    // to the question, which is cleared first to prove it. Opening from the tray and closing again
    // adds no second note, and the window stays open.
    g_bInstallRun = true;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_TRUE(dialog.m_bShowTrayHelp);
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        question.focused = false;
        dialog.OnClose();
        EXPECT_TRUE(question.focused);
        OpenFromTray(dialog);
        dialog.OnClose();
        EXPECT_EQ(trayNotes, 1);
        EXPECT_FALSE(host.ended);
    });
}

// With the tray off and a newer version found, the close opens the download page once and ends.
// The WebCheck status stays empty, unlike the "2" that a check finding nothing stores.
TEST_F(TrayTest, CloseWithANewerVersionWantedOpensTheDownloadPageAndEnds) {
    Store("Close To Tray Icon", 0);
    versionCheck = VersionCheck::Download;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        dialog.OnClose();
        EXPECT_EQ(shell.opened, std::vector<std::string>{DownloadPageUrl()});
        EXPECT_EQ(Stored("WebCheck", "Status"), "");
        EXPECT_TRUE(host.ended);
    });
}

struct ClickThenCloseCase {
    const char* name;
    bool newerAtClick;  // declined with No
    int checksAtClose;
};

void PrintTo(const ClickThenCloseCase& row, std::ostream* out) { *out << row.name; }

class CheckOncePerRun : public TrayTest, public testing::WithParamInterface<ClickThenCloseCase> {};

// Only a check that found nothing ends the checking for this run.
TEST_P(CheckOncePerRun, CloseChecksUnlessAClickFoundNothing) {
    const ClickThenCloseCase& row = GetParam();
    Store("Close To Tray Icon", 0);
    // No declines the offer of a newer version, so the click's check neither ends the program nor
    // ends the checking.
    box.answer = IDNO;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost&) {
        dialog.OnTaskbarCreated();
        versionCheck = row.newerAtClick ? VersionCheck::Download : VersionCheck::NoDownload;
        OpenFromTray(dialog);
        // The click on the icon is the first check.
        ASSERT_EQ(versionChecks, 1);
        // The close's own check finds nothing. The close checks once more only when the click
        // found a newer version, since only a check that found nothing stops further ones.
        versionCheck = VersionCheck::NoDownload;
        dialog.OnClose();
        EXPECT_EQ(versionChecks - 1, row.checksAtClose);
    });
}

INSTANTIATE_TEST_SUITE_P(Clicks, CheckOncePerRun,
                         testing::Values(ClickThenCloseCase{"nothing found", false, 0},
                                         ClickThenCloseCase{"newer declined", true, 1}));

// Zero is none of the tray messages used in the rows, so it marks the rows that are sent as
// OnClose instead.
constexpr unsigned kClose = 0;

struct CheckResultCase {
    const char* name;
    unsigned message;  // a tray message, or kClose
    VersionCheck result;
    bool checked;  // m_bVersionChecked after the message
    const char* status;
    int foregroundRequests;
    bool ended;
    int checksAtTheNextClick;
};

void PrintTo(const CheckResultCase& row, std::ostream* out) { *out << row.name; }

class CheckResults : public TrayTest, public testing::WithParamInterface<CheckResultCase> {};

// A request while another check runs (its dialog open, say) is no check of its own: the one that runs
// finishes the job.
TEST_P(CheckResults, OnlyAFinishedCheckEndsTheChecking) {
    // A Busy result stores nothing, leaves m_bVersionChecked false, and the next click checks
    // again. NoDownload stores "2" and sets the flag, so the next click makes no check. A close
    // ends the program in both cases.
    const CheckResultCase& row = GetParam();
    Store("Close To Tray Icon", 0);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        dialog.OnTaskbarCreated();
        const std::size_t showsBefore = host.shows.size();
        versionCheck = row.result;
        if (row.message == kClose)
            dialog.OnClose();
        else
            dialog.OnTrayNotify(row.message);
        EXPECT_EQ(versionChecks, 1);
        EXPECT_EQ(dialog.m_bVersionChecked, row.checked);
        EXPECT_EQ(Stored("WebCheck", "Status"), row.status);
        EXPECT_EQ(host.foregroundRequests, row.foregroundRequests);
        EXPECT_EQ(host.modalWindowFrontRequests, 0);
        // Each foreground request comes with exactly one show call, and no show call comes without
        // one. A click therefore shows the window only after a check that found nothing newer, and
        // never while one is busy.
        EXPECT_EQ(host.shows.size() - showsBefore, static_cast<std::size_t>(row.foregroundRequests));
        EXPECT_EQ(host.ended, row.ended);
        EXPECT_TRUE(shell.opened.empty());

        versionCheck = VersionCheck::NoDownload;
        OpenFromTray(dialog);
        EXPECT_EQ(versionChecks - 1, row.checksAtTheNextClick);
    });
}

INSTANTIATE_TEST_SUITE_P(Results, CheckResults,
                         testing::Values(CheckResultCase{"click while busy", WM_LBUTTONDOWN,
                                                         VersionCheck::Busy, false, "", 0, false, 1},
                                         CheckResultCase{"double click while busy", WM_LBUTTONDBLCLK,
                                                         VersionCheck::Busy, false, "", 0, false, 1},
                                         CheckResultCase{"close while busy", kClose, VersionCheck::Busy,
                                                         false, "", 0, true, 1},
                                         CheckResultCase{"click, nothing newer", WM_LBUTTONDOWN,
                                                         VersionCheck::NoDownload, true, "2", 1, false, 0},
                                         CheckResultCase{"close, nothing newer", kClose,
                                                         VersionCheck::NoDownload, true, "2", 0, true, 0}));

// A button-down and a double click of the left button are treated alike.
class LeftClick : public TrayTest, public testing::WithParamInterface<unsigned> {};

TEST_P(LeftClick, ShowsTheWindowInFrontAfterACheckThatFoundNothing) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        TickVisibility(dialog);
        // Set by hand, so the test can see that a left click clears it.
        dialog.m_bHiddenForTaskManager = true;
        dialog.OnTrayNotify(GetParam());
        EXPECT_EQ(versionChecks, 1);
        EXPECT_EQ(Stored("WebCheck", "Status"), "2");
        EXPECT_EQ(host.shows.back(), SW_SHOWNORMAL);
        EXPECT_TRUE(host.visible);
        EXPECT_EQ(host.foregroundRequests, 1);
        EXPECT_TRUE(dialog.m_bShown);
        EXPECT_FALSE(dialog.m_bHiddenForTaskManager);

        // The second click makes no check, because the first found nothing, but it still brings
        // the window forward: the foreground count rises to 2.
        dialog.OnTrayNotify(GetParam());
        EXPECT_EQ(versionChecks, 1);
        EXPECT_EQ(host.foregroundRequests, 2);
    });
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeftClick, testing::Values(WM_LBUTTONDOWN, WM_LBUTTONDBLCLK));

// Declining the newer version still opens the download page once. The window stays hidden and the
// program runs on, and the next click checks again (versionChecks reaches 2), because a check that
// found a newer version does not stop the checking.
TEST_F(TrayTest, LeftClickOfferingANewerVersionDeclinedOpensTheDownloadPageOnly) {
    versionCheck = VersionCheck::Download;
    box.answer = IDNO;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        TickVisibility(dialog);
        OpenFromTray(dialog);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].caption, "Version Update");
        EXPECT_EQ(box.shown[0].text,
                  "In order to install the latest version,\nyou will need to shutdown Numivox\n"
                  "Do you want to do this now?");
        EXPECT_EQ(box.shown[0].style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
        EXPECT_EQ(shell.opened, std::vector<std::string>{DownloadPageUrl()});
        EXPECT_FALSE(host.visible);
        EXPECT_FALSE(dialog.m_bShown);
        EXPECT_FALSE(host.ended);

        OpenFromTray(dialog);
        EXPECT_EQ(versionChecks, 2);
    });
}

class UpdateAccepted : public TrayTest, public testing::WithParamInterface<int> {};

// Whatever the preference, taking the update checks once, opens the page once and ends the program.
TEST_P(UpdateAccepted, EndsTheProgramWithoutCheckingAgain) {
    Store("Close To Tray Icon", GetParam());
    versionCheck = VersionCheck::Download;
    box.answer = IDYES;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        dialog.OnTaskbarCreated();
        host.SetNormalRect({50, 60, 761, 228});
        OpenFromTray(dialog);
        EXPECT_EQ(versionChecks, 1);
        EXPECT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(shell.opened, std::vector<std::string>{DownloadPageUrl()});
        EXPECT_FALSE(tray.shown);
        EXPECT_TRUE(host.ended);
        EXPECT_EQ(host.result, IDCANCEL);
        EXPECT_EQ(Stored("Window Position", "X"), "50");
    });
}

INSTANTIATE_TEST_SUITE_P(ClosingToTray, UpdateAccepted, testing::Values(0, 1));

// menus lists the popup menus that the host was asked to open, in order; an empty list means none.
struct MouseCase {
    unsigned message;
    std::vector<unsigned> menus;
};

void PrintTo(const MouseCase& row, std::ostream* out) { *out << "message " << row.message; }

class OtherMouseMessages : public TrayTest, public testing::WithParamInterface<MouseCase> {};

TEST_P(OtherMouseMessages, OnlyTheRightButtonOpensTheTrayMenu) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        TickVisibility(dialog);
        const std::size_t shows = host.shows.size();
        dialog.OnTrayNotify(GetParam().message);
        EXPECT_EQ(host.popupMenus, GetParam().menus);
        EXPECT_EQ(host.shows.size(), shows);
        EXPECT_EQ(host.modalWindowFrontRequests, 0);
        EXPECT_EQ(versionChecks, 0);
    });
}

// The right button, down or double click, opens the one popup menu 632. Left button-up and middle
// button-down do nothing: no show, no check and no menu.
INSTANTIATE_TEST_SUITE_P(Messages, OtherMouseMessages,
                         testing::Values(MouseCase{WM_RBUTTONDOWN, {632}}, MouseCase{WM_RBUTTONDBLCLK, {632}},
                                         MouseCase{WM_LBUTTONUP, {}}, MouseCase{WM_MBUTTONDOWN, {}}));

struct OpenDialogCase {
    unsigned message;
    bool bringsItBack;
};

void PrintTo(const OpenDialogCase& row, std::ostream* out) { *out << "message " << row.message; }

class WhileADialogIsOpen : public TrayTest, public testing::WithParamInterface<OpenDialogCase> {};

// Either button shows the hidden window in the foreground and brings the open dialog or box to the front,
// with no version check and no menu, whose items would open a second one; the Task Manager rule may hide the
// window again.
TEST_P(WhileADialogIsOpen, EitherButtonBringsItBackWithTheWindowAndNothingElse) {
    // modalWindowOpen stands for a dialog or message box already open over the window.
    const OpenDialogCase& row = GetParam();
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        TickVisibility(dialog);
        dialog.m_bHiddenForTaskManager = true;
        host.modalWindowOpen = true;
        dialog.OnTrayNotify(row.message);
        EXPECT_EQ(host.visible, row.bringsItBack);
        EXPECT_EQ(dialog.m_bShown, row.bringsItBack);
        // A message that brings the window back also clears the Task Manager flag; a message that
        // doesn't leaves the flag set.
        EXPECT_EQ(dialog.m_bHiddenForTaskManager, !row.bringsItBack);
        EXPECT_EQ(host.foregroundRequests, row.bringsItBack ? 1 : 0);
        EXPECT_EQ(host.modalWindowFrontRequests, row.bringsItBack ? 1 : 0);
        EXPECT_TRUE(host.popupMenus.empty());
        EXPECT_EQ(versionChecks, 0);
        EXPECT_FALSE(dialog.m_bVersionChecked);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Messages, WhileADialogIsOpen,
    testing::Values(OpenDialogCase{WM_LBUTTONDOWN, true}, OpenDialogCase{WM_LBUTTONDBLCLK, true},
                    OpenDialogCase{WM_RBUTTONDOWN, true}, OpenDialogCase{WM_RBUTTONDBLCLK, true},
                    OpenDialogCase{WM_LBUTTONUP, false}, OpenDialogCase{WM_MBUTTONDOWN, false}));

// Opening from the menu shows the window normally but makes no check and no foreground request,
// and it leaves the Task Manager flag set, unlike a left click on the icon.
TEST_F(TrayTest, MenuOpenShowsTheWindowWithoutACheckOrTheForeground) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        TickVisibility(dialog);
        dialog.m_bHiddenForTaskManager = true;
        dialog.OnCommand(ID_TRAY_OPEN, 0);
        EXPECT_TRUE(host.visible);
        EXPECT_EQ(host.shows.back(), SW_SHOWNORMAL);
        EXPECT_TRUE(dialog.m_bShown);
        EXPECT_EQ(versionChecks, 0);
        EXPECT_EQ(host.foregroundRequests, 0);
        EXPECT_TRUE(dialog.m_bHiddenForTaskManager);
    });
}

// The exit item does nothing on its own: no show, no box, no end. Shutting down is the shutdown
// item's job.
TEST_F(TrayTest, MenuExitChangesNothing) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        const std::vector<int> shows = host.shows;
        dialog.OnCommand(ID_TRAY_EXIT_MENU, 0);
        EXPECT_EQ(host.shows, shows);
        EXPECT_FALSE(host.ended);
        EXPECT_TRUE(box.shown.empty());
    });
}

struct ShutdownCase {
    int answer;
    bool ended;
};

void PrintTo(const ShutdownCase& row, std::ostream* out) { *out << "answer " << row.answer; }

class MenuShutdown : public TrayTest, public testing::WithParamInterface<ShutdownCase> {};

// Yes removes the icon, stores the position (70 in X) and ends. No leaves the icon shown and the
// position unwritten (""). Neither answer makes a version check.
TEST_P(MenuShutdown, AsksThenRemovesTheIconSavesThePositionAndEnds) {
    box.answer = GetParam().answer;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        host.SetNormalRect({70, 80, 781, 248});
        dialog.OnCommand(ID_TRAY_SHUTDOWN, 0);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].caption, "Confirmation Required");
        EXPECT_EQ(box.shown[0].text, "Are you sure you want to shutdown Numivox?");
        EXPECT_EQ(box.shown[0].style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
        EXPECT_EQ(host.ended, GetParam().ended);
        EXPECT_EQ(tray.shown, !GetParam().ended);
        EXPECT_EQ(Stored("Window Position", "X"), GetParam().ended ? "70" : "");
        EXPECT_EQ(versionChecks, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Answers, MenuShutdown,
                         testing::Values(ShutdownCase{IDYES, true}, ShutdownCase{IDNO, false}));

struct TaskManagerCase {
    const char* name;
    std::optional<int> taskManager;  // its show state; nothing when there is none
    int closeToTray;                 // 0: no tray icon
    bool hides;
};

void PrintTo(const TaskManagerCase& row, std::ostream* out) { *out << row.name; }

class TaskManagerRule : public TrayTest, public testing::WithParamInterface<TaskManagerCase> {};

// On a tick, the window is hidden (SW_MINIMIZE then SW_HIDE) only when a window titled "Windows
// Task Manager" is shown normally and the tray icon exists to bring it back. A Task Manager that
// is minimised, hidden or absent leaves the window alone.
TEST_P(TaskManagerRule, HidesTheWindowOnlyWhileTheTrayIconCanBringItBack) {
    const TaskManagerCase& row = GetParam();
    Store("Close To Tray Icon", row.closeToTray);
    if (row.taskManager) windows.windows["Windows Task Manager"] = *row.taskManager;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        TickVisibility(dialog);
        // With the icon in use, the start hides the window, so it is opened first to give the rule
        // something to hide. With the preference at 0, the window is already shown.
        if (row.closeToTray) OpenFromTray(dialog);
        // Counted from here, so only the show calls of the next tick are compared.
        const std::size_t shows = host.shows.size();
        TickVisibility(dialog);
        EXPECT_EQ(host.visible, !row.hides);
        EXPECT_EQ(dialog.m_bHiddenForTaskManager, row.hides);
        const std::vector<int> showsOfTheTick(host.shows.begin() + static_cast<long>(shows),
                                              host.shows.end());
        const std::vector<int> expected =
            row.hides ? std::vector<int>{SW_MINIMIZE, SW_HIDE} : std::vector<int>{};
        EXPECT_EQ(showsOfTheTick, expected);
    });
}

INSTANTIATE_TEST_SUITE_P(States, TaskManagerRule,
                         testing::Values(TaskManagerCase{"shown", SW_SHOWNORMAL, 1, true},
                                         TaskManagerCase{"shown, no tray icon", SW_SHOWNORMAL, 0, false},
                                         TaskManagerCase{"minimised", SW_SHOWMINIMIZED, 1, false},
                                         TaskManagerCase{"hidden", SW_HIDE, 1, false},
                                         TaskManagerCase{"none", std::nullopt, 1, false}));

// After the rule hides the window, opening it from the menu keeps it shown on the next tick,
// because the flag stays set. A left click on the icon clears the flag, so the following tick
// hides it again.
TEST_F(TrayTest, TaskManagerHidesOnceUntilALeftClickOnTheIcon) {
    windows.windows["Windows Task Manager"] = SW_SHOWNORMAL;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        OpenFromTray(dialog);
        TickVisibility(dialog);
        ASSERT_FALSE(host.visible);
        dialog.OnCommand(ID_TRAY_OPEN, 0);
        TickVisibility(dialog);
        EXPECT_TRUE(host.visible);
        OpenFromTray(dialog);
        TickVisibility(dialog);
        EXPECT_FALSE(host.visible);
    });
}

// The window was hidden into the tray by the close. Once the tray vanishes, the next tick shows it
// again with SW_SHOWNORMAL, so it cannot stay out of reach.
TEST_F(TrayTest, WindowHiddenInTheTrayComesBackWhenTheTrayGoes) {
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        OpenFromTray(dialog);
        dialog.OnClose();
        TickVisibility(dialog);
        ASSERT_FALSE(host.visible);
        tray.Vanish();
        TickVisibility(dialog);
        EXPECT_TRUE(host.visible);
        EXPECT_EQ(host.shows.back(), SW_SHOWNORMAL);
    });
}

// A tray that appears after the start gets the icon through OnTaskbarCreated. From then on a close
// hides the window instead of ending the program.
TEST_F(TrayTest, TrayThatAppearsLaterGetsTheIconAndClosingHidesThen) {
    tray.available = false;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        TickVisibility(dialog);
        ASSERT_TRUE(host.visible);
        tray.available = true;
        dialog.OnTaskbarCreated();
        EXPECT_TRUE(tray.shown);
        dialog.OnClose();
        EXPECT_FALSE(host.visible);
        EXPECT_FALSE(host.ended);
    });
}

// The icon is added even with the preference at 0, with icon 673 and this tooltip.
TEST_F(TrayTest, RestartedTrayGetsTheIconEvenWithClosingToTheTrayOff) {
    Store("Close To Tray Icon", 0);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost&) {
        ASSERT_FALSE(tray.shown);
        dialog.OnTaskbarCreated();
        EXPECT_TRUE(tray.shown);
        EXPECT_EQ(tray.icon, 673u);
        EXPECT_EQ(tray.tip, "Numivox (Press left mouse button)");
    });
}

struct TrayAttemptCase {
    int refusals;
    bool addedAtOnce;
    int attempts;
    bool added;
};

void PrintTo(const TrayAttemptCase& row, std::ostream* out) { *out << row.refusals << " refusals"; }

class TrayAttempts : public TrayTest, public testing::WithParamInterface<TrayAttemptCase> {};

// Refusals make AddTrayIcon fail and start a 100 ms retry timer. With 3 refusals, the fourth
// attempt succeeds; with 39, the fortieth succeeds; with 40, the timer stops after 40 failed
// attempts.
TEST_P(TrayAttempts, RetryEveryTenthOfASecondUpToFortyTimes) {
    const TrayAttemptCase& row = GetParam();
    tray.refusals = row.refusals;
    Store("Close To Tray Icon", 0);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(dialog.AddTrayIcon(), row.addedAtOnce);
        // The bound of 60 lies above 40, so a timer that never stopped would leave the loop with
        // the timer still set and fail the check below.
        for (int tick = 0; tick < 60 && host.timers.count(CNumivoxDlg::TIMER_TRAY_ATTEMPT); ++tick) {
            EXPECT_EQ(host.timers[CNumivoxDlg::TIMER_TRAY_ATTEMPT], 100u);
            dialog.OnTimer(CNumivoxDlg::TIMER_TRAY_ATTEMPT);
        }
        EXPECT_EQ(tray.addAttempts, row.attempts);
        EXPECT_EQ(tray.shown, row.added);
        EXPECT_EQ(host.timers.count(CNumivoxDlg::TIMER_TRAY_ATTEMPT), 0u);
        // The icon's id stays 632 whether or not the tray ever took it.
        EXPECT_EQ(dialog.m_nid.id, 632u);
    });
}

INSTANTIATE_TEST_SUITE_P(Tray, TrayAttempts,
                         testing::Values(TrayAttemptCase{0, true, 1, true},
                                         TrayAttemptCase{3, false, 4, true},
                                         TrayAttemptCase{39, false, 40, true},
                                         TrayAttemptCase{40, false, 40, false}));

// The attempt timer runs while the tray keeps refusing. Setting the preference back to 0 stops it,
// after the single attempt made so far.
TEST_F(TrayTest, TurningTheTrayOffStopsTheAttempts) {
    tray.refusals = 100;
    Store("Close To Tray Icon", 0);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        Store("Close To Tray Icon", 1);
        dialog.ApplyPreferences();
        ASSERT_EQ(host.timers.count(CNumivoxDlg::TIMER_TRAY_ATTEMPT), 1u);
        Store("Close To Tray Icon", 0);
        dialog.ApplyPreferences();
        EXPECT_EQ(host.timers.count(CNumivoxDlg::TIMER_TRAY_ATTEMPT), 0u);
        EXPECT_EQ(tray.addAttempts, 1);
    });
}

// A tray that never takes the icon must not keep the window hidden for good.
TEST_F(TrayTest, HiddenStartShowsTheWindowOnceTheTrayHasRefusedEveryAttempt) {
    tray.refusals = 100;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        TickVisibility(dialog);
        EXPECT_FALSE(host.visible);
        while (host.timers.count(CNumivoxDlg::TIMER_TRAY_ATTEMPT))
            dialog.OnTimer(CNumivoxDlg::TIMER_TRAY_ATTEMPT);
        TickVisibility(dialog);
        EXPECT_TRUE(host.visible);
        EXPECT_TRUE(dialog.m_bShown);
    });
}

}  // namespace
