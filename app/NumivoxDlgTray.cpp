// The main window's tray icon, its visibility and its closing.
#include "answer/Preferences.h"
#include "app/NumivoxApp.h"
#include "app/NumivoxDlg.h"
#include "update/CheckForNewVersion.h"
#include "update/UpdateUrls.h"

namespace {

constexpr unsigned kTrayIconId = 632;
constexpr char kTrayTip[] = "Numivox (Press left mouse button)";
constexpr int kTrayAttempts = 40;
constexpr unsigned kTrayAttemptPauseMs = 100;
constexpr char kTaskManagerTitle[] = "Windows Task Manager";

constexpr char kVersionUpdateText[] =
    "In order to install the latest version,\n"
    "you will need to shutdown Numivox\n"
    "Do you want to do this now?";
constexpr char kShutdownText[] = "Are you sure you want to shutdown Numivox?";

}  // namespace

bool IsWindowsXP() { return false; }

bool OpenInShell(IShell& shell, const std::string& file) { return shell.OpenUrl(file); }

CNumivoxDlg::~CNumivoxDlg() { m_services.tray.SetEvents(nullptr); }

bool CNumivoxDlg::AddTrayIcon() {
    m_nid = {kTrayIconId, IsWindowsXP() ? IDI_MAIN : IDI_TRAY, kTrayTip};
    m_trayAttemptsLeft = kTrayAttempts;
    return TryToAddTrayIcon();
}

// One attempt; the next comes on the attempt timer, so the window stays responsive while the tray is missing.
bool CNumivoxDlg::TryToAddTrayIcon() {
    --m_trayAttemptsLeft;
    const bool added = m_services.tray.Add(m_nid.icon, m_nid.tip);
    if (added) m_trayAttemptsLeft = 0;
    if (m_trayAttemptsLeft > 0)
        Host().SetTimer(TIMER_TRAY_ATTEMPT, kTrayAttemptPauseMs);
    else
        Host().KillTimer(TIMER_TRAY_ATTEMPT);
    return added;
}

void CNumivoxDlg::RemoveTrayIcon() {
    m_trayAttemptsLeft = 0;
    Host().KillTimer(TIMER_TRAY_ATTEMPT);
    m_services.tray.Remove();
}

// A restarted notification area has lost every icon; this one comes back whatever the preference says.
void CNumivoxDlg::OnTaskbarCreated() { AddTrayIcon(); }

// While a dialog or box is open, either button only brings it back: the version check and the menu's items
// would open a second window over it, and a later click checks.
void CNumivoxDlg::OnTrayNotify(unsigned mouseMessage) {
    switch (mouseMessage) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (Host().IsModalWindowOpen())
                BringBackOpenDialog();
            else
                OpenFromTray();
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            if (Host().IsModalWindowOpen())
                BringBackOpenDialog();
            else
                Host().TrackPopupMenu(m_menuTray);
            break;
        default:
            break;
    }
}

void CNumivoxDlg::OpenFromTray() {
    if (!m_bVersionChecked) {
        const VersionCheck result = RunVersionCheck();
        // A click while a check runs is ignored: whatever started that check acts when it ends.
        if (result == VersionCheck::Busy) return;
        if (result == VersionCheck::Download) {
            OfferUpdate();
            return;
        }
    }
    ShowInFront();
}

void CNumivoxDlg::BringBackOpenDialog() {
    ShowInFront();
    Host().BringModalWindowToFront();
}

void CNumivoxDlg::ShowInFront() {
    ShowNormally();
    m_bHiddenForTaskManager = false;
    Host().SetForegroundWindow();
}

VersionCheck CNumivoxDlg::RunVersionCheck() {
    const VersionCheck result = m_services.checkForNewVersion();
    if (result == VersionCheck::NoDownload) {
        m_bVersionChecked = true;
        m_services.profile.WriteProfileInt(kWebCheckSection, kWebCheckStatusKey, WEB_CHECK_ALLOWED);
    }
    return result;
}

void CNumivoxDlg::OfferUpdate() {
    const int answer =
        Context().messageBox.MessageBox(kVersionUpdateText, "Version Update", MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) ShutdownForUpdate();
    OpenInShell(m_services.shell, DownloadPageUrl());
}

void CNumivoxDlg::OnTrayMenuOpen() { ShowNormally(); }

void CNumivoxDlg::OnTrayMenuShutdown() {
    if (Context().messageBox.MessageBox(kShutdownText, "Confirmation Required", MB_YESNO | MB_ICONQUESTION) ==
        IDNO)
        return;
    Shutdown();
}

void CNumivoxDlg::ShutdownForUpdate() {
    // The user has just taken the newer version: closing must not check and ask again.
    m_bVersionChecked = true;
    Shutdown();
}

void CNumivoxDlg::Shutdown() {
    RemoveTrayIcon();
    OnClose();
    EndDialog(IDCANCEL);
}

bool CNumivoxDlg::LivesInTray() const { return m_bCloseToTray != 0 && m_services.tray.IsAvailable(); }

// The first show reads the tray preference again; living in the tray, the window comes up minimised.
void CNumivoxDlg::OnWindowPosChanging(WindowPosChange& change) {
    if (!change.showWindow || !m_bFirstShowPending) return;
    m_bFirstShowPending = false;
    m_bCloseToTray = ReadPreference(m_services.profile, kCloseToTrayIcon);
    if (!LivesInTray()) return;
    change.showWindow = false;
    Host().ShowWindow(SW_SHOWMINIMIZED);
    AddTrayIcon();
}

// The window's position follows every move but to where the program placed it to keep it on the screen; a
// minimised window keeps its restored position.
void CNumivoxDlg::OnMove() {
    const Rect window = Host().GetNormalRect();
    if (m_placedCorner == Point{window.left, window.top}) return;
    m_placedCorner.reset();
    m_nWindowX = window.left;
    m_nWindowY = window.top;
}

void CNumivoxDlg::OnClose() {
    if (m_bShowTrayHelp) {
        m_services.showTrayNote();
        m_bShowTrayHelp = false;
        // As after every other dialog: the window comes back from the tray ready for typing.
        m_editQuestion->SetFocus();
    }
    if (!g_bInstallRun && !m_bVersionChecked && !LivesInTray() && RunVersionCheck() == VersionCheck::Download)
        OpenInShell(m_services.shell, DownloadPageUrl());
    SaveWindowPosition();
    if (LivesInTray()) {
        Host().ShowWindow(SW_HIDE);
        return;
    }
    RemoveTrayIcon();
    EndDialog(IDCANCEL);
}

// Every close writes both coordinates, so not one replacement of the profile each.
void CNumivoxDlg::SaveWindowPosition() {
    m_services.profile.WriteProfileStrings({{"Window Position", "X", std::to_string(m_nWindowX)},
                                            {"Window Position", "Y", std::to_string(m_nWindowY)}});
}

void CNumivoxDlg::OnEndSession() {
    SaveWindowPosition();
    RemoveTrayIcon();
    EndDialog(IDCANCEL);
}

void CNumivoxDlg::OnTimer(unsigned id) {
    if (id == TIMER_TRAY_ATTEMPT) {
        TryToAddTrayIcon();
        return;
    }
    ShowFirstTimeOnly();
    if (id == TIMER_VISIBILITY) {
        HideForTaskManager();
        ShowWhenOutOfReach();
        return;
    }
    m_speech->SpeechTick();
}

// Until the user has opened it once, the window of a program that lives in the tray stays hidden.
void CNumivoxDlg::ShowFirstTimeOnly() {
    if (m_bShown) return;
    if (LivesInTray()) {
        Host().ShowWindow(SW_HIDE);
        return;
    }
    ShowNormally();
}

// Task Manager hides the window once, and only while the tray icon can bring it back.
void CNumivoxDlg::HideForTaskManager() {
    if (m_bHiddenForTaskManager || !m_services.tray.IsShown()) return;
    const std::optional<int> state = m_services.windows.FindWindowShowState(kTaskManagerTitle);
    if (!state || *state == SW_HIDE || *state == SW_SHOWMINIMIZED || *state == SW_MINIMIZE) return;
    Host().ShowWindow(SW_MINIMIZE);
    Host().ShowWindow(SW_HIDE);
    m_bHiddenForTaskManager = true;
}

// A hidden window comes back when no tray icon can bring it back: the notification area has gone, or never
// took the icon.
void CNumivoxDlg::ShowWhenOutOfReach() {
    if (Host().IsWindowVisible() || m_trayAttemptsLeft > 0 || m_services.tray.IsShown()) return;
    ShowNormally();
}

void CNumivoxDlg::ShowNormally() {
    Host().ShowWindow(SW_SHOWNORMAL);
    m_bShown = true;
}
