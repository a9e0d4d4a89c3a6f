#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "app/NumivoxApp.h"
#include "app/NumivoxDlg.h"
#include "framework/ProgramFolder.h"
#include "platform/qt/QtDialogFactory.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtEdit.h"
#include "tests/fakes/CountingEvaluator.h"
#include "tests/fakes/MainWindowFakes.h"
#include "tests/qt/FieldDriver.h"
#include "tests/speech/SoundClips.h"

// The main dialog on real Qt windows with fake services; its evaluations are counted.
class MainWindowTest : public testing::Test, protected MainWindowFakes {
protected:
    // Without a notification area the window shows at once and closing it ends the dialog.
    MainWindowTest() : dialogs(display) {
        g_bInstallRun = false;
        tray.available = false;
    }

    // Runs the main dialog; act runs inside its loop once the window is shown, and closing ends it.
    void Run(const std::function<void(CNumivoxDlg&, QtDialogHost&)>& act) {
        CNumivoxDlg dialog({dialogs, box, "numivox"}, Services(evaluations.Function()));
        bool acted = false;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                auto* host = dynamic_cast<QtDialogHost*>(dialogs.MainWindow());
                QApplication::setActiveWindow(host);
                acted = true;
                act(dialog, *host);
                dialog.OnClose();
            });
        });
        dialog.DoModal();
        ASSERT_TRUE(acted);
    }

    static QtEdit& Field(QtDialogHost& host, int id) { return *dynamic_cast<QtEdit*>(host.Edit(id)); }
    static QWidget& Key(QtDialogHost& host, int id) { return *dynamic_cast<QWidget*>(host.Button(id)); }
    static void Click(QtDialogHost& host, int id) { QTest::mouseClick(&Key(host, id), Qt::LeftButton); }
    // Two quick clicks as the window system delivers them, so that Qt makes the second a double click.
    static void DoubleClick(QtDialogHost& host, int id, Qt::MouseButton button = Qt::LeftButton) {
        QWidget& key = Key(host, id);
        QTest::mouseDClick(host.windowHandle(), button, {}, key.mapTo(&host, key.rect().center()));
    }
    // What a screen reader hears for a control.
    static std::string AccessibleName(QWidget& widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
    }
    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    static std::string ClipPath(int token) { return ExpectedClipPath(g_strProgramFolder, token); }

    // Lets the speech timer tick until a spoken text has ended, each clip having had its time.
    void FinishSpeaking(CNumivoxDlg& dialog) {
        for (int tick = 0; tick < 64; ++tick) {
            clock.Advance(1000);
            dialog.OnTimer(CNumivoxDlg::TIMER_SPEECH);
        }
    }
    static FieldDriver QuestionDriver(QtDialogHost& host) {
        return FieldDriver(Field(host, IDC_QUESTION), *dynamic_cast<QWidget*>(host.Button(IDOK)));
    }

    // Runs act on the next dialog shown over the main window, as soon as it is shown, as the active window.
    void WhenADialogOpens(std::function<void(QtDialogHost&)> act) {
        m_act = std::move(act);
        QObject::disconnect(&m_poll, nullptr, nullptr, nullptr);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* host = dynamic_cast<QtDialogHost*>(window);
                if (!host || host == dialogs.MainWindow() || !host->isVisible()) continue;
                m_poll.stop();
                QApplication::setActiveWindow(host);
                m_act(*host);
                return;
            }
        });
        m_poll.start(5);
    }
    // Closes the next dialog that opens through its close box, noting its caption in opened and what the
    // question showed meanwhile.
    void CloseDialogsThatOpen(QtDialogHost& main) {
        WhenADialogOpens([this, &main](QtDialogHost& dialog) {
            opened = dialog.windowTitle().toStdString();
            questionMeanwhile = Field(main, IDC_QUESTION).GetWindowText();
            dialog.close();
        });
    }

    QtDialogFactory dialogs;
    CountingEvaluator evaluations;
    std::optional<std::string> opened;  // the caption of the dialog that CloseDialogsThatOpen closed
    std::string questionMeanwhile;

private:
    QTimer m_poll;  // stops with the test
    std::function<void(QtDialogHost&)> m_act;
};
