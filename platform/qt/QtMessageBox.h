#pragma once

#include "platform/IMessageBox.h"

class QtDialogFactory;

// A modal box over the main window (none before it exists), its text plain text. It shares the main window's
// layer, so that the always-on-top calculator never hides it; a box without an owner stays above other
// windows. It carries the program's icon.
class QtMessageBox : public IMessageBox {
public:
    QtMessageBox(const QtDialogFactory& dialogs, unsigned iconId);

    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;

private:
    const QtDialogFactory& m_dialogs;
    unsigned m_iconId;
};
