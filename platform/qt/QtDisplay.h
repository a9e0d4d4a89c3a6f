#pragma once

#include "platform/IDisplay.h"

// The screens as Qt sees them; with high-DPI scaling off, logical pixels are device pixels.
class QtDisplay : public IDisplay {
public:
    int LogPixelsX() const override;
    int LogPixelsY() const override;
    std::vector<Rect> WorkAreas() const override;
};
