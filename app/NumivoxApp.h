#pragma once

#include <functional>
#include <string>

#include "platform/IClock.h"
#include "platform/IDialogFactory.h"
#include "platform/IDisplay.h"
#include "platform/IInstanceLock.h"
#include "platform/IKeyStore.h"
#include "platform/IMessageBox.h"
#include "platform/IProcess.h"
#include "platform/IProfile.h"
#include "platform/ISessionEnd.h"
#include "platform/IShell.h"
#include "platform/ISoundPlayer.h"
#include "platform/ITrayIcon.h"
#include "platform/IWindowFinder.h"
#include "update/CheckForNewVersion.h"

// The command line asked for an install run.
extern bool g_bInstallRun;

struct AppServices {
    IProfile& profile;
    IKeyStore& keyStore;
    IProcess& process;
    IInstanceLock& instanceLock;
    IMessageBox& messageBox;
    IDialogFactory& dialogs;
    IDisplay& display;
    ITrayIcon& tray;
    IShell& shell;
    IWindowFinder& windows;
    IClock& clock;
    ISoundPlayerFactory& players;
    ISessionEnd& sessionEnd;
    // The online version check.
    std::function<VersionCheck()> checkForNewVersion = [] { return VersionCheck::NoDownload; };
};

// The program from its start to the end of its main window.
class CNumivoxApp {
public:
    explicit CNumivoxApp(AppServices services);

    // Reads the command line, records the program folder, keeps a second instance out and runs the main
    // window as the program's loop; always false, for the process then ends.
    bool InitInstance();
    // The executable's name, which captions the data exchange's boxes.
    std::string AppName() const;

private:
    bool EndsBeforeStarting(const std::string& commandLine);
    void RecordProgramFolder();
    void RunMainDialog();

    AppServices m_services;
};
