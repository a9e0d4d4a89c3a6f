#pragma once

#include "platform/IMessageBox.h"

class QtDialogFactory;

// A modal box over the main window (none before it exists), its text plain text.
class QtMessageBox : public IMessageBox {
public:
    explicit QtMessageBox(const QtDialogFactory& dialogs);

    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;

private:
    const QtDialogFactory& m_dialogs;
};
