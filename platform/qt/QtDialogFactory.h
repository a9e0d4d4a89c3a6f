#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include "platform/IDialogFactory.h"
#include "platform/IDisplay.h"

class QtDialogHost;

// Makes dialog windows from the program's templates at the display's dpi, or at the largest dpi below it at
// which the template's window fits the primary screen's work area (the main window fits itself), and knows
// the main window, which owns every other dialog and every message box.
class QtDialogFactory : public IDialogFactory {
public:
    explicit QtDialogFactory(const IDisplay& display);

    std::unique_ptr<IDialogHost> CreateDialogHost(int templateId, IDialogHost* parent) override;
    // The main window while it exists, else nullptr.
    QWidget* MainWindow() const;
    // The font of message texts: the main window's face, at the size of Windows' message font (9 pt) at
    // the display's dpi.
    QFont MessageFont() const;

private:
    void FitToPrimaryWorkArea(QtDialogHost& host, Dpi drawing) const;

    const IDisplay& m_display;
    QPointer<QtDialogHost> m_mainWindow;
};
