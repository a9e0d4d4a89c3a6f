#pragma once

#include <string>
#include <vector>

// A dialog as its template describes it: rectangles in dialog units, controls in tab order.
// An icon's text is the number of its icon resource.
enum class ControlKind {
    Static,
    Edit,
    Button,
    CheckBox,  // an automatic check box; its text is its label
    ComboBox,  // a drop-down list, filled with the template's items
    GroupBox,  // a frame with a title around other controls
    ListBox,
    Icon,
};

enum ControlStyle : unsigned {
    CS_NONE = 0,
    CS_TABSTOP = 1u << 0,
    CS_BORDER = 1u << 1,
    CS_RIGHT = 1u << 2,          // text aligned right
    CS_AUTOHSCROLL = 1u << 3,    // the text scrolls sideways instead of stopping at the field's width
    CS_DEFPUSHBUTTON = 1u << 4,  // Enter sends this button's id
    CS_READONLY = 1u << 5,       // an edit that shows its text without letting the user change it
    CS_VSCROLL = 1u << 6,        // a list with a vertical scroll bar
};

enum DialogStyle : unsigned {
    DS_CAPTION = 1u << 0,
    DS_SYSMENU = 1u << 1,
    DS_MINIMIZEBOX = 1u << 2,
    DS_MODALFRAME = 1u << 3,
    DS_APPWINDOW = 1u << 4,  // has a taskbar button
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    int x, y, cx, cy;
    std::string text;
    unsigned style;
    // What a screen reader calls a control that has no text of its own.
    std::string accessibleName = {};
    // A list's initial items, in order.
    std::vector<std::string> items = {};
};

struct DialogTemplate {
    int id;
    std::string caption;
    std::string fontFace;
    int pointSize;
    int cx, cy;
    unsigned style;
    std::vector<ControlTemplate> controls;
};

// The template with this id, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);
