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
        return {profile, display, tray, sleeper, clock, players, std::move(evaluate)};
    }

    FakeProfile profile;
    FakeDisplay display;
    FakeTrayIcon tray;
    FakeSleeper sleeper;
    FakeClock clock;
    FakeSoundPlayerFactory players;
    FakeMessageBox box;
};
