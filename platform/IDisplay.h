#pragma once

#include <vector>

#include "platform/Graphics.h"

// The display's settings.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    // Logical pixels per inch, as the scale formulas expect them; 0 when the display cannot be asked.
    virtual int LogPixelsX() const = 0;
    virtual int LogPixelsY() const = 0;
    // The work area (the screen less panels) of every screen, the primary one first; empty when unknown.
    virtual std::vector<Rect> WorkAreas() const = 0;
};
