#pragma once

#include <string>

#include "platform/IDialogHost.h"

class CRolloverButton;

// One exchange between a dialog's fields and its controls. Once a check fails, the remaining steps do
// nothing, and the failed field gets the focus with its text selected.
class DataExchange {
public:
    DataExchange(IDialogHost& host, IMessageBox& messageBox, std::string caption, bool saveAndValidate);

    bool Failed() const { return m_failed; }

    // Binds a member to its control once.
    void Control(int id, IEdit*& edit);
    void Control(int id, IControl*& control);
    void Control(int id, IStatic*& control);
    void Control(int id, CRolloverButton& button);
    void Control(int id, IComboBox*& comboBox);
    // Copies the state of a check box; a value outside 0 to 2 is loaded as 0, which leaves the box unticked.
    void Check(int id, int& value);
    void Control(int id, IListBox*& listBox);
    // Copies the text between a field and an edit.
    void Text(int id, std::string& value);
    // Limits typing into the last edit exchanged; when reading, a longer text fails with a box.
    void MaxChars(const std::string& value, int maxChars);

private:
    void Fail();

    IDialogHost& m_host;
    IMessageBox& m_messageBox;
    std::string m_caption;
    bool m_saveAndValidate;
    bool m_failed = false;
    IEdit* m_lastEdit = nullptr;
};
