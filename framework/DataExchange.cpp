/*
 * Moves values between a dialog's fields and its host's controls in one direction, chosen at
 * construction: controls into fields when saveAndValidate is set, fields into controls otherwise.
 * Controls are looked up by id through the host, and Text remembers the edit it handled so that a
 * following MaxChars applies to that edit. A failing MaxChars check shows a message, sets
 * m_failed, and focuses and selects that edit; after that, every call returns without touching
 * anything.
 */
#include "framework/DataExchange.h"

#include "framework/RolloverButton.h"

DataExchange::DataExchange(IDialogHost& host, IMessageBox& messageBox, std::string caption,
                           bool saveAndValidate)
    : m_host(host),
      m_messageBox(messageBox),
      m_caption(std::move(caption)),
      m_saveAndValidate(saveAndValidate) {}

void DataExchange::Control(int id, IEdit*& edit) {
    if (!m_failed && !edit) edit = m_host.Edit(id);
}

void DataExchange::Control(int id, IControl*& control) {
    if (!m_failed && !control) control = m_host.Control(id);
}

void DataExchange::Control(int id, IStatic*& control) {
    if (!m_failed && !control) control = m_host.Static(id);
}

void DataExchange::Control(int id, CRolloverButton& button) {
    if (m_failed || button.IsAttached()) return;
    if (IButton* control = m_host.Button(id)) button.Attach(*control);
}

void DataExchange::Control(int id, IComboBox*& comboBox) {
    if (!m_failed && !comboBox) comboBox = m_host.ComboBox(id);
}

void DataExchange::Check(int id, int& value) {
    ICheckBox* box = m_failed ? nullptr : m_host.CheckBox(id);
    if (!box) return;
    if (m_saveAndValidate) {
        value = box->GetCheck();
        return;
    }
    // Only 0, 1 and 2 are loaded as given; a value such as 5 or -1 is also reset to 0 in the field
    // before the box is set.
    if (value < 0 || value > 2) value = 0;
    box->SetCheck(value);
}

void DataExchange::Control(int id, IListBox*& listBox) {
    if (!m_failed && !listBox) listBox = m_host.ListBox(id);
}

void DataExchange::Text(int id, std::string& value) {
    if (m_failed) return;
    m_lastEdit = m_host.Edit(id);
    if (!m_lastEdit) return;
    if (m_saveAndValidate)
        value = m_lastEdit->GetWindowText();
    else
        m_lastEdit->SetWindowText(value);
}

void DataExchange::MaxChars(const std::string& value, int maxChars) {
    if (m_failed || !m_lastEdit) return;
    if (!m_saveAndValidate) {
        m_lastEdit->LimitText(maxChars);
        return;
    }
    if (static_cast<long long>(value.size()) <= maxChars) return;
    m_messageBox.MessageBox("Enter no more than " + std::to_string(maxChars) + " characters.", m_caption,
                            MB_OK | MB_ICONEXCLAMATION);
    Fail();
}

void DataExchange::Fail() {
    m_failed = true;
    m_lastEdit->SetFocus();
    m_lastEdit->SetSel(0, -1);
}
