#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/NumivoxApp.h"
#include "platform/linux/EnvironmentChanges.h"
#include "platform/linux/FileKeyStore.h"
#include "platform/linux/FlockInstanceLock.h"
#include "platform/linux/IniProfile.h"
#include "platform/linux/LazySoundPlayerFactory.h"
#include "platform/linux/LinuxProcess.h"
#include "platform/linux/MonotonicClock.h"
#include "platform/linux/ProfileLocation.h"
#include "platform/linux/SoundModule.h"
#include "platform/linux/StartupChecks.h"
#include "platform/linux/TerminationSignals.h"
#include "platform/linux/X11WindowFinder.h"
#include "platform/linux/XDisplayCheck.h"
#include "platform/qt/FirstWindowShown.h"
#include "platform/qt/QtDialogFactory.h"
#include "platform/qt/QtDisplay.h"
#include "platform/qt/QtInternet.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtScreenDpi.h"
#include "platform/qt/QtSessionEnd.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtTrayIcon.h"
#include "platform/qt/QtX11Connection.h"
#include "resources/ResourceIds.h"
#include "update/CheckForNewVersion.h"

namespace {

// Before QApplication exists: the window sizes are device pixels, so Qt scales nothing (the user's scale
// settings come back as the screens' dpi), and window positions, layers and the tray need X11 (under
// Wayland too, through XWayland). Every change is for this program alone.
ScaleSettings PrepareQt(EnvironmentChanges& environment) {
    environment.Set("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) environment.Set("QT_QPA_PLATFORM", "xcb");
    return TakeScaleSettings(environment);
}

// Prints a start-up problem as one line on stderr; true when there is one.
bool Report(const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "numivox: %s\n", problem.c_str());
    return !problem.empty();
}

// The check that Qt's display can be reached, for Qt's xcb platform; its connection must outlive
// QApplication's start.
std::optional<XDisplayCheck> CheckDisplay() {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) return std::nullopt;
    return std::make_optional<XDisplayCheck>(std::getenv("DISPLAY"));
}

}  // namespace

int main(int argc, char** argv) {
    // From the start: a request to end that comes before the first window waits for the first event loop.
    TerminationSignals endRequests;
    EnvironmentChanges environment;
    const ScaleSettings scaleSettings = PrepareQt(environment);
    std::optional<XDisplayCheck> displayCheck = CheckDisplay();
    if (displayCheck && Report(displayCheck->Problem())) return 1;
    QApplication application(argc, argv);
    displayCheck.reset();
    ApplyScaleSettings(scaleSettings);
    environment.Restore();
    // QApplication took the user's locale; numbers are read and written the same way everywhere.
    std::setlocale(LC_NUMERIC, "C");
    // The main window may hide in the tray; the program ends when the main dialog ends.
    QApplication::setQuitOnLastWindowClosed(false);

    LinuxProcess process(argc, argv);  // after Qt took its own options out of argv
    const std::filesystem::path executable = process.ExecutablePath();
    Report(MissingDataProblem(executable.parent_path()));
    LazySoundPlayerFactory players(executable.parent_path() / kSoundModuleFile);
    FirstWindowShown loadSoundOnceShown([&players] { players.LoadInBackground(); });
    const std::filesystem::path profileFolder = DefaultProfileFolder();
    if (profileFolder.empty())
        Report(
            "no folder for the settings (HOME is not set and the user has no home folder), so nothing is "
            "saved and a second copy could start");
    IniProfile profile(DefaultProfilePath(executable, profileFolder));
    const KeyStoreFiles keyStoreFiles = DefaultKeyStoreFiles(profileFolder);
    FileKeyStore keyStore(keyStoreFiles.machine, keyStoreFiles.user);
    // Two copies that share a profile meet on this lock.
    FlockInstanceLock instanceLock(profileFolder);
    QtDisplay display;
    QtDialogFactory dialogs(display);
    QtMessageBox messageBox(dialogs, IDI_MAIN);
    QtTrayIcon tray;
    QtShell shell;
    QtSessionEnd sessionEnd(endRequests);
    X11WindowFinder windows(QtX11Connection());
    MonotonicClock clock;
    QtInternet internet;
    // The main window's closing and a left click on its tray icon check through this.
    UpdateServices updateServices{profile, internet, {dialogs, messageBox, executable.filename().string()}};

    CNumivoxApp app({profile, keyStore, process, instanceLock, messageBox, dialogs, display, tray, shell,
                     windows, clock, players, sessionEnd,
                     [&updateServices] { return CheckForNewVersion(updateServices); }});
    app.InitInstance();
    return 0;
}
