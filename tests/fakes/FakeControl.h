/*
 * Two minimal control doubles that only store their placement. The static one also keeps the last
 * text written to it.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/IDialogHost.h"

class FakeControl : public IControl {
public:
    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }

    Rect placement;
};

class FakeStatic : public IStatic {
public:
    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    void SetWindowText(const std::string& newText) override { text = newText; }

    Rect placement;
    std::string text;
};
