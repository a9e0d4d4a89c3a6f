#pragma once

#include "platform/IControl.h"

// A drop-down list whose items come from its template, in the template's order. Choosing an item, with the
// mouse or the arrow keys, sends CBN_SELCHANGE; the program's SetCurSel sends nothing.
class IComboBox : public IControl {
public:
    // Selects item index; an index without an item clears the selection.
    virtual void SetCurSel(int index) = 0;
    // The selected item's index, or -1 when none is selected.
    virtual int GetCurSel() const = 0;
};
