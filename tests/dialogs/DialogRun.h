#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "framework/DialogController.h"
#include "platform/qt/QtDialogFactory.h"
#include "platform/qt/QtDialogHost.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeServices.h"

// Runs a dialog on a real Qt window; act runs inside its loop once the window is shown and should end it. A
// dialog still open a while later is closed, so that a fault fails the test instead of hanging it.
class DialogRun {
public:
    static constexpr int kPatienceMs = 3000;

    DialogContext Context() { return {dialogs, box, "numivox"}; }

    int RunDialog(DialogController& dialog, const std::function<void(QtDialogHost&)>& act) {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                acted = true;
                QPointer<QWidget> host = dialogs.MainWindow();
                QApplication::setActiveWindow(host);
                act(*dynamic_cast<QtDialogHost*>(host.data()));
                QTimer::singleShot(kPatienceMs, [host] {
                    if (host) host->close();
                });
            });
        });
        const int result = dialog.DoModal();
        EXPECT_TRUE(acted);
        return result;
    }

    FakeDisplay display;
    QtDialogFactory dialogs{display};
    FakeMessageBox box;
};
