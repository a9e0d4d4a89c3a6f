#pragma once

#include "platform/Graphics.h"
#include "platform/IButton.h"
#include "platform/ICheckBox.h"
#include "platform/IComboBox.h"
#include "platform/IControl.h"
#include "platform/IEdit.h"
#include "platform/IHtmlView.h"
#include "platform/IListBox.h"
#include "platform/IMessageBox.h"
#include "platform/IStatic.h"
#include "platform/ITimers.h"

// Results and command ids of a dialog (IDOK and the box results are in IMessageBox.h).
enum : int {
    IDCANCEL = 2,
};

// Control notifications, with the values their dialogs test.
enum : unsigned {
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    EN_SETFOCUS = 0x100,
    EN_CHANGE = 0x300,
    CBN_SELCHANGE = 1,
};

// Show commands.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
};

// A change of the window that is about to happen; a handler may take the show out of it.
struct WindowPosChange {
    bool showWindow = false;
};

// What the window of a dialog reports to the dialog's controller.
class IDialogEvents {
public:
    virtual ~IDialogEvents() = default;

    // The window and its controls exist, hidden; true gives the focus to the first tab stop.
    virtual bool OnInitDialog() = 0;
    // A control's notification; Enter sends the default id (IDOK) and Esc IDCANCEL, as BN_CLICKED,
    // from whichever control has the focus. Neither ends the dialog by itself.
    virtual void OnCommand(int id, unsigned notification) = 0;
    virtual void OnTimer(unsigned id) = 0;
    // The close box or Alt+F4; the dialog stays unless the handler ends it.
    virtual void OnClose() = 0;
    // Every show of the hidden window passes here first, also the one when the loop first goes idle.
    virtual void OnWindowPosChanging(WindowPosChange& change) = 0;
    // Every move of the window, the program's own included, also while it is hidden.
    virtual void OnMove() = 0;
};

// The window of one dialog, built from its template. Its timers tick into OnTimer.
class IDialogHost : public ITimers {
public:
    // Calls OnInitDialog, shows the window when its loop first goes idle unless it is visible already, and
    // runs the loop until EndDialog; returns EndDialog's result. Hiding the window does not end it.
    virtual int RunModal(IDialogEvents& events) = 0;
    virtual void EndDialog(int result) = 0;

    // The controls by template id; nullptr for an id that the template lacks or that is of another kind.
    virtual IControl* Control(int id) = 0;
    virtual IEdit* Edit(int id) = 0;
    virtual IButton* Button(int id) = 0;
    virtual ICheckBox* CheckBox(int id) = 0;
    virtual IComboBox* ComboBox(int id) = 0;
    virtual IListBox* ListBox(int id) = 0;
    // Makes an HTML view in the window, owned by it, with the name that screen readers announce.
    virtual IHtmlView* CreateHtmlView(const std::string& accessibleName) = 0;
    virtual IStatic* Static(int id) = 0;

    // A hidden window keeps its focus on the control that has it, whatever the window manager activates.
    virtual void ShowWindow(int showCommand) = 0;
    // Shown, normally or minimised.
    virtual bool IsWindowVisible() const = 0;
    virtual void SetForegroundWindow() = 0;
    // A dialog or box of the program is open, modal, holding the input of the program's other windows.
    virtual bool IsModalWindowOpen() const = 0;
    // Restores every minimised window of the program and brings the open modal dialog or box to the front
    // with the keyboard's focus; nothing without one.
    virtual void BringModalWindowToFront() = 0;
    // The normal (restored) rectangle of the whole window, frame included, in screen pixels; the frame is
    // counted as a Windows frame (7 x 33 pixels at 96 dpi) so that window sizes mean what they mean there.
    virtual Rect GetNormalRect() const = 0;
    virtual void SetNormalRect(const Rect& rect) = 0;
    // The client area, the window less its frame: left and top 0, in pixels.
    virtual Rect GetClientRect() const = 0;
    // The size of the whole window, frame included, that its template gives at dpi.
    virtual Size TemplateWindowSize(Dpi dpi) const = 0;
    // Lays the window and its controls out afresh from the template at dpi: fonts, sizes and places. Before
    // the dialog moves or sizes anything itself.
    virtual void LayOutAt(Dpi dpi) = 0;
    // Centres the window on the work area of the screen at its current size.
    virtual void CenterWindow() = 0;
    // Changes only the z-order: above every normal window, or not.
    virtual void SetTopmost(bool topmost) = 0;
    virtual void SetIcon(unsigned iconId) = 0;
    // Shows the pop-up of menu menuId with its right edge at the mouse pointer, until the user chooses or
    // leaves it; a chosen command then reaches OnCommand(id, 0), after this call has returned.
    virtual void TrackPopupMenu(unsigned menuId) = 0;
};
