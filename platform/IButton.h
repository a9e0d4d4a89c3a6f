#pragma once

#include <optional>
#include <string>

#include "platform/Graphics.h"
#include "platform/IControl.h"

// What an owner-drawn button looks like in one complete repaint.
struct ButtonState {
    bool pressed = false;
    bool focused = false;
    bool disabled = false;
    Size client;
    std::string text;
    Size textExtent;  // of text in the button's font
};

struct ButtonLook {
    std::optional<Rect> outline;  // one-pixel black frame of a default button
    Rect frame;                   // the 3-D push frame, which also paints the face
    bool pushed = false;
    std::optional<Point> cornerMark;  // top-left of a right triangle, 8 lines of 7 .. 0 pixels
    Colour cornerColour;
    int image = -1;  // frame of the image strip (0 normal, 1 mouse over, 2 disabled); -1 none
    Point imagePos;
    std::optional<Point> textPos;   // where the text (with '&' mnemonics) is drawn
    bool textDisabled = false;      // embossed
    std::optional<Rect> focusRect;  // dotted
};

// The owner of an owner-drawn button decides its look and hears of the pointer.
class IButtonOwnerDraw {
public:
    virtual ~IButtonOwnerDraw() = default;

    virtual ButtonLook DrawItem(const ButtonState& state) = 0;
    virtual void OnMouseMove() = 0;
    virtual void OnMouseHover() = 0;  // after TrackMouseEvent, when the pointer rests
    virtual void OnMouseLeave() = 0;  // after TrackMouseEvent, when the pointer leaves
};

// A push button of a dialog. Clicks reach the dialog as BN_CLICKED. An owner-drawn button reports the second
// press of a double click as BN_DOUBLECLICKED only (no second BN_CLICKED, and no focus taken again), and
// ignores the right button.
class IButton : public IControl {
public:
    virtual void SetOwnerDraw(IButtonOwnerDraw* owner) = 0;
    // Asks for a complete repaint.
    virtual void Invalidate() = 0;
    // Cuts bitmap resource bitmapId into frames of the given size; pixels of the mask colour are transparent.
    // A bitmap that cannot be loaded leaves no frames: nothing is drawn.
    virtual void LoadImageStrip(unsigned bitmapId, Size frame, Colour mask) = 0;
    // The tip shown while the pointer rests on the button; empty for none.
    virtual void SetToolTip(const std::string& text) = 0;
    // Requests one OnMouseLeave and one OnMouseHover (after hoverMs); false when refused.
    virtual bool TrackMouseEvent(unsigned hoverMs) = 0;
    // Makes this button's id the one that Enter sends to the dialog.
    virtual void SetDefaultId() = 0;
};
