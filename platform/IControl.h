#pragma once

#include "platform/Graphics.h"

// A control of a dialog.
class IControl {
public:
    virtual ~IControl() = default;

    // The control's rectangle in its dialog's client coordinates.
    virtual Rect GetPlacement() const = 0;
    virtual void SetPlacement(const Rect& rect) = 0;
};
