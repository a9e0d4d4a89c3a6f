#pragma once

#include "platform/IControl.h"

class FakeControl : public IControl {
public:
    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }

    Rect placement;
};
