#pragma once

#include <string>

#include "platform/IControl.h"

// List box notifications, with the values their dialogs test.
enum : unsigned {
    LBN_SELCHANGE = 1,  // the user selected another item (click or arrow keys)
    LBN_DBLCLK = 2,     // the user double-clicked an item
};

// A single-selection list of texts, in the order they were inserted (not sorted). Texts hold one byte per
// UTF-16 unit, as in IEdit.
class IListBox : public IControl {
public:
    // Inserts text before the item at index, so that it becomes item index; the program's inserts select
    // nothing and raise no notification.
    virtual void InsertString(int index, const std::string& text) = 0;
    virtual int GetCount() const = 0;
    // The selected item's index, or -1 when none is selected.
    virtual int GetCurSel() const = 0;
    // The text of the item at index; empty for an index outside the list.
    virtual std::string GetText(int index) const = 0;
    // The width in pixels that the horizontal scroll bar covers, whatever the texts' own widths.
    virtual void SetHorizontalExtent(int pixels) = 0;
};
