#pragma once

#include <string>
#include <vector>

// A dialog as its template describes it: rectangles in dialog units, controls in tab order.
enum class ControlKind { Static, Edit, Button, CheckBox };

enum ControlStyle : unsigned {
    CS_NONE = 0,
    CS_TABSTOP = 1u << 0,
    CS_BORDER = 1u << 1,
    CS_RIGHT = 1u << 2,        // text aligned right
    CS_AUTOHSCROLL = 1u << 3,  // the text scrolls sideways instead of stopping at the field's width
    CS_DEFPUSHBUTTON = 1u << 4,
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
