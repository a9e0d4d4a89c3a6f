#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/NumivoxApp.h"
#include "app/NumivoxDlg.h"
#include "tests/fakes/CountingEvaluator.h"
#include "tests/fakes/FakeDialogHost.h"
#include "tests/fakes/MainWindowFakes.h"

// The main dialog on fake windows and services; its evaluations are counted.
class MainDialogTest : public testing::Test, protected MainWindowFakes {
protected:
    void SetUp() override {
        g_bInstallRun = false;
        g_scaleX = g_scaleY = 1.0;
    }

    // Runs the main dialog; check sees it and its window after OnInitDialog and the first show.
    void Run(const std::function<void(CNumivoxDlg&, FakeDialogHost&)>& check) {
        CNumivoxDlg dialog({dialogs, box, "numivox"}, Services(evaluations.Function()));
        int checks = 0;
        dialogs.whileRunning = [&](FakeDialogHost& host) {
            ++checks;
            check(dialog, host);
        };
        dialog.DoModal();
        ASSERT_EQ(checks, 1);
    }

    void Store(const char* key, int value) { profile.WriteProfileInt("Preferences", key, value); }

    FakeDialogFactory dialogs;
    CountingEvaluator evaluations;
};
