#pragma once

#include <string>

#include "platform/IDialogHost.h"

// A static text, an icon or a group box; keeps the text the program sets.
class FakeStatic : public IStatic {
public:
    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    void SetWindowText(const std::string& newText) override { text = newText; }

    Rect placement;
    std::string text;
};
