#pragma once

#include "platform/IEdit.h"

class CNumivoxDlg;

// The characters that the layout makes of a key: 0 when it makes none (Ctrl or Alt held, a dead key, a key
// without a character), else their count, 1 or 2 (two for two or more); buffer receives up to two of them.
int VirtualKeyToChar(const KeyDown& key, char16_t* buffer);

// The question field of the main window, which gives the keyboard its meaning: each key's character plays
// its key sound or runs one of the main window's actions, and then the key reaches the field as usual.
class MyCEdit : public IEditKeyEvents {
public:
    MyCEdit() = default;
    MyCEdit(const MyCEdit&) = delete;
    MyCEdit& operator=(const MyCEdit&) = delete;

    // Binds the field to its control, whose keys it hears from now on.
    void Attach(IEdit& edit);
    IEdit* GetEdit() const { return m_edit; }
    IEdit* operator->() const { return m_edit; }
    IEdit& operator*() const { return *m_edit; }

    void OnKeyDown(const KeyDown& key) override;

    // The window whose actions and key sounds the keys run; set before any key can arrive.
    CNumivoxDlg* m_pOwner = nullptr;

private:
    IEdit* m_edit = nullptr;
};
