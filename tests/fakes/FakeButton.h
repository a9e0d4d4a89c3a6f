/*
 * A button double that keeps each setting its owner gives it in a public field. It counts
 * invalidations, hover-tracking requests and default-id requests, so a test can check what was
 * asked.
 */
#pragma once

#include <string>

#include "platform/IButton.h"

// Records what a button's owner asked of it.
class FakeButton : public IButton {
public:
    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    void SetOwnerDraw(IButtonOwnerDraw* newOwner) override { owner = newOwner; }
    void Invalidate() override { ++invalidations; }
    void LoadImageStrip(unsigned bitmapId, Size frame, Colour mask) override {
        stripId = bitmapId;
        stripFrame = frame;
        stripMask = mask;
    }
    void SetToolTip(const std::string& tip) override { toolTip = tip; }
    // The hover time is recorded whether or not tracking is granted. A test clears trackingGranted
    // to make the request fail.
    bool TrackMouseEvent(unsigned hoverMs) override {
        ++trackRequests;
        trackedHoverMs = hoverMs;
        return trackingGranted;
    }
    void SetDefaultId() override { ++defaultIdRequests; }

    Rect placement;
    IButtonOwnerDraw* owner = nullptr;
    int invalidations = 0;
    unsigned stripId = 0;
    Size stripFrame;
    Colour stripMask;
    std::string toolTip;
    int trackRequests = 0;
    unsigned trackedHoverMs = 0;
    bool trackingGranted = true;
    int defaultIdRequests = 0;
};
