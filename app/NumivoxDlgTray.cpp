// The main window's tray icon, its visibility and its closing.
#include "app/NumivoxDlg.h"

namespace {

constexpr unsigned kTrayIconId = 632;
constexpr char kTrayTip[] = "Numivox (Press left mouse button)";
constexpr int kTrayAttempts = 40;
constexpr unsigned kTrayAttemptPauseMs = 100;

}  // namespace

bool CNumivoxDlg::AddTrayIcon() {
    m_nid = {kTrayIconId, IDI_TRAY, kTrayTip};
    bool added = false;
    for (int attempt = 0; attempt < kTrayAttempts && !added; ++attempt) {
        added = m_services.tray.Add(m_nid.icon, m_nid.tip);
        m_services.sleeper.Sleep(kTrayAttemptPauseMs);
    }
    return added;
}

// The first show reads the tray preference again and, with it on, adds the tray icon.
void CNumivoxDlg::OnWindowPosChanging(WindowPosChange& change) {
    if (!change.showWindow || !m_bFirstShowPending) return;
    m_bFirstShowPending = false;
    m_bCloseToTray = m_services.profile.GetProfileInt("Preferences", "Close To Tray Icon", 1);
    if (m_bCloseToTray != 0) AddTrayIcon();
}

// The window's position follows every move; a minimised window keeps its restored position.
void CNumivoxDlg::OnMove() {
    const Rect window = Host().GetNormalRect();
    m_nWindowX = window.left;
    m_nWindowY = window.top;
}

void CNumivoxDlg::OnClose() {
    m_services.tray.Remove();
    EndDialog(IDCANCEL);
}

void CNumivoxDlg::OnTimer(unsigned id) {
    if (id != TIMER_VISIBILITY) m_speech->SpeechTick();
}
