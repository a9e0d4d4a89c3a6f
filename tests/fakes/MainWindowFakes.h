#pragma once

#include <utility>

#include "app/NumivoxDlg.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeProfile.h"
#include "tests/fakes/FakeServices.h"
#include "tests/fakes/FakeSoundPlayer.h"

// Everything around the main window but its window system, as fakes the test can inspect.
struct MainWindowFakes {
    MainDialogServices Services(QuestionEvaluator evaluate = Evaluate) {
        MainDialogServices services{profile, display, tray,    shell,
                                    windows, clock,   players, std::move(evaluate)};
        services.checkForNewVersion = [this] {
            ++versionChecks;
            return versionCheck;
        };
        services.showTrayNote = [this] { ++trayNotes; };
        return services;
    }

    FakeProfile profile;
    FakeDisplay display;
    FakeTrayIcon tray;
    FakeShell shell;
    FakeWindowFinder windows;
    FakeClock clock;
    FakeSoundPlayerFactory players;
    FakeMessageBox box;
    // What every version check comes to.
    VersionCheck versionCheck = VersionCheck::NoDownload;
    int versionChecks = 0;
    int trayNotes = 0;
};
