#pragma once

#include <memory>

#include "platform/IDialogHost.h"

// Makes the windows of dialogs from their templates.
class IDialogFactory {
public:
    virtual ~IDialogFactory() = default;

    // The window of dialog template templateId, hidden. A dialog with no parent is owned by the program's
    // main window, which is the first dialog made while no main window exists (none owns that one).
    virtual std::unique_ptr<IDialogHost> CreateDialogHost(int templateId, IDialogHost* parent) = 0;
};
