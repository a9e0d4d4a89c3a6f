#pragma once

#include "platform/IControl.h"

// An automatic check box: a click (mouse or space bar) turns it over, then reaches the dialog as BN_CLICKED.
class ICheckBox : public IControl {
public:
    virtual bool GetCheck() const = 0;
    // The program's own change; no notification.
    virtual void SetCheck(bool checked) = 0;
};
