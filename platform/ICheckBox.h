#pragma once

#include "platform/IControl.h"

// An automatic check box: the user's click or Space toggles it and then sends BN_CLICKED; the program's
// SetCheck sends nothing.
class ICheckBox : public IControl {
public:
    // 0 unticks the box; any other state ticks it, for a two-state box has no third look.
    virtual void SetCheck(int state) = 0;
    // 1 when ticked, else 0.
    virtual int GetCheck() const = 0;
};
