/*
 * Starts the program: InitInstance reads the command line, records the program folder, takes the
 * single-instance lock and runs the main window as a modal dialog, returning false on every path.
 * The main window is built from the AppServices bundle plus Evaluate and a tray-note callback that
 * refers to the local dialog context, which outlives the dialog.
 */
#include "app/NumivoxApp.h"

#include "answer/Preferences.h"
#include "app/NumivoxDlg.h"
#include "dialogs/HelpMsg.h"
#include "framework/ProgramFolder.h"
#include "platform/AsciiCase.h"

bool g_bInstallRun = false;

namespace {

constexpr char kAlreadyRunningText[] =
    "Numivox is already running.\n"
    "Please left-click your mouse on the Numivox icon in the system tray to view the main window";

}  // namespace

CNumivoxApp::CNumivoxApp(AppServices services) : m_services(services) {}

std::string CNumivoxApp::AppName() const { return m_services.process.ExecutablePath().stem().string(); }

bool CNumivoxApp::InitInstance() {
    // Reset on each start, so only a command line containing "-install" leaves it true.
    g_bInstallRun = false;
    if (EndsBeforeStarting(m_services.process.CommandLine())) return false;
    RecordProgramFolder();
    // The folder is recorded before the lock is tried, so a second instance also rewrites it
    // before showing its box.
    if (!m_services.instanceLock.TryAcquire()) {
        m_services.messageBox.MessageBox(kAlreadyRunningText, "Already Running", MB_OK);
        return false;
    }
    RunMainDialog();
    return false;
}

// "-install" anywhere marks an install run; otherwise a "-startup" start ends at once when the program is
// not meant to live in the tray.
bool CNumivoxApp::EndsBeforeStarting(const std::string& commandLine) {
    if (commandLine.find("-install") != std::string::npos) {
        g_bInstallRun = true;
        return false;
    }
    const int closeToTray = ReadPreference(m_services.profile, kCloseToTrayIcon);
    // "-startup" counts only at the very start of the command line, unlike "-install". With no
    // stored preference the default 1 applies, so such a start goes on.
    return commandLine.starts_with("-startup") && closeToTray == 0;
}

// The folder keeps its real case for every use as a path; only the recorded value is lower case.
void CNumivoxApp::RecordProgramFolder() {
    const std::string executable = m_services.process.ExecutablePath().string();
    // With no '/' in the path the folder is empty, and the program folder becomes just "/".
    const std::size_t lastSlash = executable.rfind('/');
    const std::string folder =
        lastSlash == std::string::npos ? std::string() : executable.substr(0, lastSlash);
    m_services.keyStore.SetStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", "Path",
                                       LowerAscii(folder));
    g_strProgramFolder = folder + '/';
    m_services.process.SetCurrentDirectory(g_strProgramFolder);
}

void CNumivoxApp::RunMainDialog() {
    const DialogContext context{m_services.dialogs, m_services.messageBox, AppName()};
    CNumivoxDlg dialog(context, {m_services.profile, m_services.display, m_services.tray, m_services.shell,
                                 m_services.windows, m_services.clock, m_services.players, Evaluate,
                                 m_services.checkForNewVersion, [&context] { ShowTrayNote(context); }});
    // The dialog hears session-end events only while it is shown; they are unhooked before it is
    // destroyed at the end of this scope.
    m_services.sessionEnd.SetEvents(&dialog);
    dialog.DoModal();
    m_services.sessionEnd.SetEvents(nullptr);
}
