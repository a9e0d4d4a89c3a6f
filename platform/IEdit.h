#pragma once

#include <string>

#include "platform/IControl.h"

// A key pressed in an edit, as the user's keyboard layout translates it with the keys held at that moment.
struct KeyDown {
    std::u16string text;   // the characters the layout makes of the key; empty for none (a dead key, F1 ...)
    bool control = false;  // Ctrl held, AltGr not
    bool alt = false;      // Alt held, AltGr not
};

class IEditKeyEvents {
public:
    virtual ~IEditKeyEvents() = default;

    // Every key press (auto-repeat included), before the field itself handles it.
    virtual void OnKeyDown(const KeyDown& key) = 0;
};

// A single-line edit field. Texts hold one byte per UTF-16 unit (cp1252 where it maps, '?' otherwise),
// so positions count the same characters as the field does.
// The dialog hears of a change (EN_CHANGE) only when the user makes it: typing, cutting, pasting or undoing
// each raise exactly one; the program's own writes raise none.
class IEdit : public IControl {
public:
    struct Selection {
        int start = 0;
        int end = 0;
        bool operator==(const Selection&) const = default;
    };

    virtual std::string GetWindowText() const = 0;
    // Replaces the text and puts the caret at its start; a text equal to the current one changes nothing
    // (the undo step survives). The typing limit does not apply.
    virtual void SetWindowText(const std::string& text) = 0;
    // The selection, start <= end; both are the caret position when nothing is selected.
    // It survives the focus moving to another control.
    virtual Selection GetSel() const = 0;
    // Selects [start, end) with the caret at end; -1 as end means the end of the text; clamped to the text.
    virtual void SetSel(int start, int end) = 0;
    // Typing and pasting stop at this many characters.
    virtual void LimitText(int maxChars) = 0;
    // Gives the field the keyboard focus and leaves its selection as it is.
    virtual void SetFocus() = 0;
    // Scrolls the field so that the caret is visible.
    virtual void ScrollCaret() = 0;
    // Puts the selected text on the clipboard; nothing without a selection.
    virtual void Copy() = 0;
    // Replaces the selection with the clipboard's text before its first line break (CR or LF) as far as the
    // typing limit allows, as the user's paste does: the change notification arrives before this returns.
    // Nothing when that leaves no text.
    virtual void Paste() = 0;
    // Who hears of the key presses in the field; nullptr for nobody.
    virtual void SetKeyEvents(IEditKeyEvents* events) = 0;
};
